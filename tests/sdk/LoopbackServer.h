/*
 * Listens on loopback from construction and, when there is an answer, serves clients one after
 * another on its own thread until destruction. The port is known once the constructor returns, so
 * Url can be used at once.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

// A real HTTP server on a free port of this machine, which gives every request the same answer.
// With an empty answer it takes connections and never says a word.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string answer) : _answer(std::move(answer))
    {
        // The port is left at zero, which lets the system choose one; getsockname then writes the
        // chosen port back into address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_socket, generic, size) || listen(_socket, 8) || getsockname(_socket, generic, &size))
            throw std::runtime_error("cannot listen on loopback");
        _port = ntohs(address.sin_port);
        if (!_answer.empty())
            _thread = std::thread([this] { Serve(); });
    }

    ~LoopbackServer()
    {
        // Shutting the socket down makes the waiting accept fail, which ends Serve. Joining before
        // close keeps the thread from using a descriptor that is already closed.
        shutdown(_socket, SHUT_RDWR);
        if (_thread.joinable())
            _thread.join();
        close(_socket);
    }

    static std::string Answer(int status, const std::string& body)
    {
        // No length is sent, so the client learns where the body ends from the connection closing.
        return "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n\r\n" + body;
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/config.json"; }

private:
    void Serve() const
    {
        for (int client; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) {
            char request[4096];
            // MSG_NOSIGNAL turns a client that has hung up into a failed send, where SIGPIPE would
            // end the test process.
            if (recv(client, request, sizeof request, 0) > 0)
                send(client, _answer.data(), _answer.size(), MSG_NOSIGNAL);
        }
    }

    std::string _answer;
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    int _port = 0;
    std::thread _thread;
};
