/*
 * Names the audience's avatars and messages as fields, for `Fields` to go through.
 */
#include "stream/overlay/AudienceData.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace CoreUI {

void AudienceData::Describe(Fields& fields)
{
    fields("avatars", avatars)("messages", messages);
}

} // namespace CoreUI
