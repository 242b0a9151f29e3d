#pragma once

// The game's namespaces say where a thing belongs; screens and plays use each other's names and the data freely.
namespace DataCore {
}
namespace CoreSound {
}

namespace GamePlay {
using namespace DataCore;
using namespace CoreSound;
} // namespace GamePlay

namespace CoreUI {
using namespace GamePlay;
}

namespace GamePlay {
using namespace CoreUI;
}
