/*
 * Registers the engine's component types with Registry, grouped by subject. The Engine constructor
 * calls it as its last step, after the content folder, the random seed and the preferences are
 * set, so the types are known before the first frame. A new engine component that content should
 * use needs a place in one of these lists and its header included above.
 */
#include "engine/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Clip.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TouchShield.h"
#include "engine/widgets/layout/Fitter.h"
#include "engine/widgets/layout/GridLayout.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LineLayout.h"

void RegisterEngineComponents()
{
    // Drawing
    Registry::Add<Camera, SortingLayers, SpriteRenderer, SpriteMask, MaskScope, Particles>();

    // Canvases and layout
    Registry::Add<Canvas, CanvasGroup, Clip, Image, Text>();
    // RowLayout and ColumnLayout have no include of their own name above; the same goes for
    // SortingLayers, MaskScope, ToggleGroup and ListCell.
    Registry::Add<RowLayout, ColumnLayout, GridLayout, LayoutElement, Fitter>();

    // Controls
    Registry::Add<Button, Toggle, ToggleGroup, Slider, TextInput, TouchShield>();
    Registry::Add<ScrollView, Scrollbar, RecyclingList, ListCell>();

    // Physics and sound
    Registry::Add<Body, BoxCollider, CircleCollider, PolygonCollider, AudioSource>();

    // Skeletons
    Registry::Add<Skeleton, BoneFollower>();
}
