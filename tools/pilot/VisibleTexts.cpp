/*
 * Goes through the scene's texts and keeps those that could be seen, judging by state, opacity,
 * size and place and not by drawn pixels.
 */
#include "pilot/VisibleTexts.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/Box.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"

#include <algorithm>

namespace {

bool Overlap(const Rect& a, const Rect& b)
{
    // Rectangles that only touch at an edge count as overlapping.
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool IsVisible(const Text& text)
{
    if (!text.IsActive() || text.GetText().empty())
        return false;
    const Box& box = text.GetBox();
    const DrawContext context = DrawContext::Of(box);
    if (context.alpha * text.GetColor().a <= 0 || box.ToWorld().Determinant() == 0)
        return false;

    // The bounds of a turned box reach beyond the box itself, so a text just outside an edge may
    // still count.
    const Rect bounds = box.ToWorld().Bounds(box.LocalRect());
    const auto sees = [&](const Camera* camera) { return Overlap(bounds, camera->View()); };
    return (!context.clip || Overlap(bounds, *context.clip)) && std::ranges::any_of(Camera::OnScreen(), sees);
}

} // namespace

std::vector<std::string> FindVisibleTexts()
{
    std::vector<std::string> texts;
    for (const Ref<Text>& text : Scene::FindAll<Text>())
        if (IsVisible(*text))
            texts.push_back(text->GetText());
    return texts;
}
