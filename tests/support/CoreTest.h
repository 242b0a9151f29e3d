#pragma once

#include "core/CoreComponents.h"
#include "core/data/DataBaseManager.h"
#include "engine/content/Template.h"
#include "support/EngineTest.h"

// The game's lowest floor on its own: saved state, tables, sound and the pool, with no screens above them.
class CoreTest : public EngineTest {
protected:
    CoreTest()
    {
        RegisterCoreComponents();
        Content::Load<Template>("Managers/Core")->Instantiate();
    }
};
