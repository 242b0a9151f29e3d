# Writes OUTPUT, a source file that defines bake::<NAME>() as a hash of every file in FOLDER.
file(GLOB files ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(path IN LISTS files)
    file(SHA1 ${path} hash)
    string(APPEND hashes ${hash})
endforeach()
string(SHA1 version "${hashes}")
file(WRITE ${OUTPUT} "namespace bake {\nconst char* ${NAME}() { return \"${version}\"; }\n}\n")
