#pragma once

#include "engine/content/Template.h"
#include "engine/widgets/Canvas.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

// The running game with its screens put away, as a bare stage for one piece of interface at a time.
class WidgetTest : public GameTest {
protected:
    void SetUp() override
    {
        Until("UIManager");
        Step();
        PlayOn([] { return !Ui().IsLoading(); });
        StepSeconds(1);
        Ui().uiCanvas->GetNode().Find("screenTrans")->SetActive(false);
    }

    // Puts a template written in the test on the canvas.
    template <typename T>
    static Ref<T> Make(const std::string& yaml)
    {
        const Ref<Node> parent = Ui().uiCanvas->GetNode().Find("popupTrans");
        return Template(Data::Parse(yaml, "test.yaml")).Instantiate(parent)->GetInChildren<T>();
    }

    // An action that counts its runs.
    static Action Counting(int& runs)
    {
        return {&Ui(), [&runs] { ++runs; }};
    }
};
