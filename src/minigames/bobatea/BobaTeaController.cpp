/*
 * Builds a cup of bubble tea and then lets it be shaken. The cup picked first fixes the levels and
 * the pouring time that both tea steps use later. Ice and topping are physics bodies on a floor
 * that rises with the tea, while the tea itself is uncovered by a mask moving up. The shake step
 * has no options and ends after enough swings; lid and straw follow. At the end the parts are
 * copied to the eating table and the cup is posed for its picture.
 */
#include "minigames/bobatea/BobaTeaController.h"

#include "core/character/SkeletonAnimController.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/base/Rotater.h"
#include "stream/eating/BobaTeaFood.h"
#include "stream/eating/EatingTable.h"
#include "ui/flow/UIManager.h"
#include "ui/guides/RotatingGuide.h"

#include <fmt/format.h>

namespace GamePlay {

namespace {

// One start for each cube; `_ices` needs at least this many children.
constexpr Vec2 ICE_STARTS[] = {{-1.68f, 4.11f}, {-0.013f, 4.539f}, {1.759f, 4.356f}, {-0.16f, 3.07f}};
constexpr Vec2 TOPPING_START{0, 8};
constexpr Vec2 TOPPING_MIXED{0, 0.1f};
constexpr Vec2 LID_START{0, 4};
constexpr Vec2 STRAW_START{-1.15f, 20.43f};
constexpr float FALL_SECONDS = 0.6f;
// The vessel takes this long to swing in and tip.
constexpr float POUR_DELAY = 0.6f;

// The height of the floor that the ice floats on: out of reach, then after each pour and after the shake.
constexpr float FLOAT_DRY = -5, FLOAT_HALF = -3.3f, FLOAT_FULL = -2.5f, FLOAT_MIXED = -0.75f;

constexpr int AMOUNT_ROTATING = 5;
constexpr Vec2 SHAKE_PIVOT{0, 4.25f};
constexpr Vec2 SHAKE_GUIDE_POS{0, -1.38f};
constexpr float SHAKE_GRAVITY = 1.5f;
constexpr const char* SHAKE_SOUND = "Tea_shake";

// The share of the captured picture's height that the drink fills.
constexpr float CAPTURE_FILL = 0.96f;

// Two cups stand on stems, and hold less.
struct CupShape {
    // Height of the tea mask in the empty cup. Without a value the template's `_minBotPosY` holds.
    std::optional<float> emptyLevel;
    Vec2 strawPos;
};

CupShape ShapeOf(int cupId)
{
    switch (cupId) {
        case 3: return {-5.7f, {-0.02f, 3.75f}};
        case 6: return {-6.6f, {0.14f, 2.02f}};
        default: return {{}, {0.15f, 1.86f}};
    }
}

// Folder "Cup/Back" and id 3 load "BobaTea/Cup/Back/3".
Asset<Sprite> LoadLayer(std::string_view folder, int id)
{
    return Content::Load<Sprite>(fmt::format("BobaTea/{}/{}", folder, id));
}

void Show(SpriteRenderer& layer, Asset<Sprite> sprite)
{
    layer.SetSprite(std::move(sprite));
    layer.SetNodeActive(true);
}

void Show(SpriteRenderer& layer, Color color)
{
    // A fade left from an earlier pick would go on changing the colour set here.
    layer.KillTweens();
    layer.SetColor(color);
    layer.SetNodeActive(true);
}

// Out of sight and at rest, ready to fall again.
void Lift(Node& piece, Vec2 position, const Asset<Sprite>& image)
{
    piece.SetActive(false);
    piece.SetPosition(position);
    for (const Ref<SpriteRenderer>& renderer : piece.GetAllInChildren<SpriteRenderer>())
        renderer->SetSprite(image);
}

} // namespace

void BobaTeaController::Describe(Fields& fields)
{
    BaseGamePlay::Describe(fields);
    fields("backCup", _backCup)("frontCup", _frontCup)("cupCollider", _cupCollider)("counter", _counter);
    fields("tea", _tea)("gradient", _gradient)("finalTea", _finalTea)("bubble", _bubble)("teaMask", _teaMask);
    fields("ices", _ices)("topping", _topping)("iceFloat", _iceFloat)("splash", _splash);
    fields("backCover", _backCover)("frontCover", _frontCover)("straw", _straw);
    fields("rotatingGuide", _rotatingGuide)("rotater", _rotater);
    fields("iceSize", _iceSize)("gravityScale", _gravityScale)("minForce", _minForce)("maxForce", _maxForce);
    fields("minBotPosY", _minBotPosY)("gradientPosY", _gradientPosY)("teaDuration", _teaDuration);
}

void BobaTeaController::OnCreate()
{
    BaseGamePlay::OnCreate();
    _rotater->swung.Connect(this, &BobaTeaController::OnSwung);
    _rotater->released.Connect([] { Sounds().PauseSound(SHAKE_SOUND); });
    // A drag signals every frame, so the sound is started only if it is not going yet, and
    // otherwise just resumed after a release.
    _rotater->dragged.Connect([] {
        if (Sounds().CheckPlayingSound(SHAKE_SOUND))
            Sounds().UnpauseSound(SHAKE_SOUND);
        else
            Sounds().PlaySound(SHAKE_SOUND);
    });
}

// The base scales the dish and the skeleton; the counter has to be given the same scale here.
void BobaTeaController::MultiScreen()
{
    BaseGamePlay::MultiScreen();
    _counter->SetScale(gameplay->Scale());
}

void BobaTeaController::Prepare()
{
    _rotater->SetNodeActive(false);
    _rotatingGuide->Hide(true);
    // Hides the layers one by one, so each step must switch on the ones it needs.
    for (const Ref<SpriteRenderer>& layer : gameplay->GetAllInChildren<SpriteRenderer>())
        layer->SetNodeActive(false);
    PutCupAside();
}

void BobaTeaController::BeginStep()
{
    // Dragging may rock the cup only during the shake; `BeginShake` turns the surface on again.
    _rotater->SetNodeActive(false);
    if (IsPastLastStep()) {
        // The parts are copied while the cup is still in its usual place, before it poses.
        HandOver();
        CaptureWholeCup();
    } else if (Step() == Shake) {
        BeginShake();
    } else {
        OfferOptions();
    }
}

void BobaTeaController::ShowPick(const BaseOptionFullData& pick)
{
    switch (Step()) {
        // Cup and lid pictures are numbered from 1, the table's indices from 0. The index is the
        // one in the table, whatever the order in the bar.
        case Cup: return SlideCupIn(pick.index + 1, pick.data.skin);
        case Ice: return DropIce(pick.data.image);
        case Topping: return DropTopping(pick.data.image);
        case Tea: return PourTea(pick.data);
        case SecondLayer: return PourSecondLayer(pick.data);
        case Lid: return CloseLid(pick.index + 1);
        case Straw: return PushStrawIn(pick.data.image);
    }
}

// Places the cup to the right by the UI's width: its height times the screen's ratio, turned into
// world units.
void BobaTeaController::PutCupAside()
{
    gameplay->KillTweens();
    gameplay->SetPosition({Ui().UI_Height / UIManager::true_hei * UIManager::true_wid / PIXELS_PER_UNIT, 0});
}

void BobaTeaController::SlideCupIn(int cupId, const std::string& skin)
{
    _cupId = cupId;
    _cupSkin = skin;
    // Scales the half level and the time to the depth of the cup. With `_minBotPosY` -7.6 and
    // `_gradientPosY` -4, cup 3 is empty at -5.7 and half full at -3, and a pour takes 2.7 / 7.6
    // of `_teaDuration`. A shallow cup thus fills its first half as fast as a deep one.
    _emptyLevel = ShapeOf(cupId).emptyLevel.value_or(_minBotPosY);
    _halfLevel = _emptyLevel / _minBotPosY * _gradientPosY;
    // The levels are below zero, so the quotient comes out negative without `abs`.
    _teaPartDuration = std::abs(_teaDuration * (_halfLevel - _emptyLevel) / _minBotPosY);

    Show(*_backCup, LoadLayer("Cup/Back", cupId));
    Show(*_frontCup, LoadLayer("Cup/Front", cupId));
    Show(*_cupCollider, LoadLayer("Cup/Collider", cupId));
    // These only get the shape that fits the cup; they are switched on when tea is poured or
    // shaken.
    _bubble->SetSprite(LoadLayer("Cup/Bubble", cupId));
    _gradient->SetSprite(LoadLayer("Cup/Gradient", cupId));
    _tea->SetSprite(LoadLayer("Cup/TeaMask", cupId));
    _finalTea->SetSprite(_tea->GetSprite());
    _teaMask->SetPosition({0, _emptyLevel});
    _iceFloat->SetPosition({0, FLOAT_DRY});

    // Also stops the slide of a cup picked just before, so that the new one comes in from the
    // side.
    PutCupAside();
    gameplay->TweenX(0, 0.25f, Ease::InOutSine).OnComplete(ShowConfirmBtn());
}

void BobaTeaController::DropIce(const Asset<Sprite>& image)
{
    for (int i = 0; i < std::ssize(ICE_STARTS); ++i) {
        // The body is a little smaller than the picture, so that the cubes nestle.
        Node& cube = _ices->Child(i);
        Lift(cube, ICE_STARTS[i], image);
        cube.SetScale(_iceSize);
        // Undoes the body's scale for the picture: with an `_iceSize` of 0.8 the child gets 1.25
        // and shows at full size.
        cube.Child(0).SetScale(1 / _iceSize);
        // `Prepare` may have hidden the picture's own node, and `LetFall` turns on only the cube.
        cube.Child(0).SetActive(true);
    }
    LetFall(_ices->Children());
}

void BobaTeaController::DropTopping(const Asset<Sprite>& image)
{
    Lift(_topping->GetNode(), TOPPING_START, image);
    // An earlier fall may have left it tilted.
    _topping->GetNode().SetRotation(0);
    LetFall({_topping->GetNode()});
}

// The pieces stay off at their new places until the frame has ended, then get their gravity and
// are switched on together.
void BobaTeaController::LetFall(std::vector<Ref<Node>> pieces)
{
    const auto release = [this, pieces = std::move(pieces)] {
        for (const Ref<Node>& piece : pieces) {
            piece->Get<Body>()->gravityScale = _gravityScale;
            piece->SetActive(true);
        }
    };
    AfterFrameEnds(1, {this, release});
    Sounds().PlaySound("UI");
    // Bodies have no moment when they are done, so the button goes by a fixed time.
    After(FALL_SECONDS, ShowConfirmBtn());
}

void BobaTeaController::PourTea(const GameplayOptionData& option)
{
    // The cup's skin was only remembered when the cup was picked; the pour is the first to need
    // it. On a second pick this also stops the pour still playing.
    ChangeSkin(_cupSkin);
    Show(*_tea, option.baseColor.WithAlpha(1));
    _bubble->SetNodeActive(true);
    Pour(option, _emptyLevel, _halfLevel);
}

void BobaTeaController::PourSecondLayer(const GameplayOptionData& option)
{
    // `NextStep` has emptied `currentAnims`, so the first pour is stopped by name here, and this
    // step's own in case of a second pick. Steps count from 1, the table from 0.
    Ui().props.StopAmims(MyData().steps[Tea - 1].anims);
    Ui().props.StopAmims(StepData().anims);
    Show(*_gradient, option.baseColor.WithAlpha(0));
    // The gradient waits for the vessel to tip and is fully there after a quarter of the pour.
    _gradient->TweenAlpha(1, _teaPartDuration * 0.25f, Ease::OutSine).Delay(POUR_DELAY);
    Pour(option, _halfLevel, 0);
}

// Plays the pouring animation and, after the same delay, raises mask and ice floor together. The
// mask's tween also starts the splash and ends in the confirm button.
void BobaTeaController::Pour(const GameplayOptionData& option, float fromLevel, float toLevel)
{
    Ui().anim->ChangeTeaColor(option.baseColor.WithAlpha(1), option.lineColor.WithAlpha(1));
    Ui().props.PlayAnims(StepData().anims);

    const auto raise = [this](Node& node, float from, float to) {
        node.KillTweens();
        // Starts from the given level, not from the current one, so a second pick pours from the
        // beginning.
        node.SetPosition({0, from});
        return node.TweenY(to, _teaPartDuration, Ease::OutSine).Delay(POUR_DELAY);
    };
    const bool isFirst = Step() == Tea;
    raise(*_iceFloat, isFirst ? FLOAT_DRY : FLOAT_HALF, isFirst ? FLOAT_HALF : FLOAT_FULL);

    _splash->Stop();
    _splash->SetColor(option.baseColor.WithAlpha(1));
    // The splash is set to last as long as the tea rises.
    _splash->duration = _teaPartDuration;
    raise(*_teaMask, fromLevel, toLevel).OnStart(_splash.Get(), &Particles::Play).OnComplete(ShowConfirmBtn());
}

void BobaTeaController::CloseLid(int lidId)
{
    Show(*_backCover, LoadLayer("Cover/Back", lidId));
    Show(*_frontCover, LoadLayer("Cover/Front", lidId));
    Sounds().PlaySound("UI");

    Node& holder = *_backCover->GetNode().Parent();
    // A lid picked just before may still be falling.
    holder.KillTweens();
    holder.SetPosition(LID_START);
    holder.TweenY(0, 0.5f, Ease::InQuart).OnComplete(ShowConfirmBtn());
}

void BobaTeaController::PushStrawIn(const Asset<Sprite>& image)
{
    Show(*_straw, image);
    Sounds().PlaySound("UI");

    Node& straw = _straw->GetNode();
    straw.KillTweens();
    straw.SetPosition(STRAW_START);
    // The resting place depends on the cup, since the cups on stems stand differently.
    straw.TweenPosition(ShapeOf(_cupId).strawPos, 0.75f, Ease::InQuart).OnComplete(this, [this] {
        // Nothing holds the cubes any more, so they must not be left drifting.
        SetIceGravity(0);
        for (const Ref<Node>& cube : _ices->Children()) {
            // Static and without a collider, the cubes stay where they are for the copy and the
            // picture.
            cube->Get<Body>()->type = BodyType::Static;
            cube->Get<Collider>()->SetEnabled(false);
        }
        ShowConfirmBtn()();
    });
}

void BobaTeaController::BeginShake()
{
    // Halfway between the two teas, and invisible at first; the swings bring it in. Red values of
    // 1 and 0.4 mix to 0.7.
    Show(*_finalTea, Lerp(_tea->GetColor(), _gradient->GetColor(), 0.5f).WithAlpha(0));
    _rotatingGuide->ShowByWorldPos(SHAKE_GUIDE_POS / Ui().ScaleUiValue(), 520, 30);
    // The whole cup is what rocks, so everything under `gameplay` turns with it.
    _rotater->Show(gameplay, SHAKE_PIVOT);
    _countRotating = 0;
    _topping->GetNode().Get<Body>()->gravityScale = SHAKE_GRAVITY;
    SetIceGravity(SHAKE_GRAVITY);
}

// Each counted swing mixes the teas further and tosses the ice. The last one also starts the
// finish.
void BobaTeaController::OnSwung()
{
    // Swings may still come while the finish is playing, and must not start it again.
    if (_countRotating == AMOUNT_ROTATING)
        return;
    // The guide goes at the second swing, once the player has shown that the movement is
    // understood.
    if (_countRotating == 1)
        _rotatingGuide->Hide(false);
    ++_countRotating;
    Ui().Vibrate();
    _finalTea->KillTweens();
    // After three of five swings the mixed tea is at 0.6, and after the fifth it hides the layers
    // behind it.
    _finalTea->TweenAlpha(static_cast<float>(_countRotating) / AMOUNT_ROTATING, 0.25f, Ease::Linear);
    if (_countRotating == AMOUNT_ROTATING)
        FinishShake();

    int direction = 1;
    for (const Ref<Node>& cube : _ices->Children()) {
        // The direction flips from cube to cube, so neighbours are pushed apart.
        const int sideways = Random::Int(_minForce, _maxForce) * direction;
        cube->Get<Body>()->AddForce(Vec2(sideways, Random::Int(_minForce, _maxForce)));
        direction = -direction;
    }
}

void BobaTeaController::FinishShake()
{
    // The topping sinks through the ice, which rises in its place.
    Node& topping = _topping->GetNode();
    // Physics lets go of the topping, so the tweens alone move it and the ice cannot block its
    // way.
    topping.Get<Body>()->type = BodyType::Static;
    topping.Get<Collider>()->SetEnabled(false);
    const float seconds = _teaPartDuration * 0.3f;
    topping.TweenPosition(TOPPING_MIXED, seconds).Delay(0.1f);
    topping.TweenRotation(0, seconds).Delay(0.1f);
    _iceFloat->TweenY(FLOAT_MIXED, 2 * seconds, Ease::InOutSine);

    // Sets the cup upright, then goes on without a confirm button, as the shake has no pick. This
    // takes 0.6 seconds in all.
    gameplay->TweenRotation(0, 0.3f).Delay(0.3f).OnComplete(this, [this] {
        Sounds().StopSound(SHAKE_SOUND);
        NextStep();
    });
}

void BobaTeaController::SetIceGravity(float gravityScale)
{
    for (const Ref<Node>& cube : _ices->Children())
        cube->Get<Body>()->gravityScale = gravityScale;
}

// Fills the eating table's cup with what was made here, part by part, and calls `Create` only when
// the copy is complete.
void BobaTeaController::HandOver() const
{
    Eating().SpawnBobaTeaFood();
    BobaTeaFood& food = *Eating().bobaTeaFood;
    food.cupId = _cupId;

    const std::pair<Ref<SpriteRenderer>, Ref<SpriteRenderer>> layers[] = {
        {food.backCup, _backCup},       {food.bubble, _bubble},       {food.cupCollider, _cupCollider},
        {food.topping, _topping},       {food.backCover, _backCover}, {food.straw, _straw},
        {food.frontCover, _frontCover}, {food.frontCup, _frontCup},   {food.finalTea, _finalTea}};
    for (const auto& [copy, own] : layers)
        EatingTable::CopySpriteAndPos(*copy, *own);
    // The mixed colour lives in the renderer and not in the sprite, so it is passed on separately.
    food.finalTea->SetColor(_finalTea->GetColor());

    // The cubes lie wherever the shake left them, so each one's place and turn are copied. The
    // food needs at least as many cubes.
    for (int i = 0; i < _ices->ChildCount(); ++i) {
        const Node& own = _ices->Child(i);
        Node& copy = food.ices->Child(i);
        copy.SetPosition(own.Position());
        copy.SetRotation(own.Rotation());
        copy.Child(0).Get<SpriteRenderer>()->SetSprite(own.Child(0).Get<SpriteRenderer>()->GetSprite());
    }
    food.Create();
}

// Scales and centres the cup for the capture, then puts it back at once.
void BobaTeaController::CaptureWholeCup()
{
    // With its straw the drink is taller than the camera's square, so it poses for the picture.
    const Vec2 scale = gameplay->Scale();
    const float bottom = _backCup->LocalBounds().min.y;
    const float top = _straw->GetNode().Position().y + _straw->LocalBounds().max.y;
    // With a view 10 high, a `NarrowFit` of 1 and a cup from -6 to 10, the scale is 9.6 / 16 =
    // 0.6.
    const float posed = Ui().photos.resultCam->View().Size().y * CAPTURE_FILL / (top - bottom) / Ui().NarrowFit();
    gameplay->SetScale(posed);
    // In that example the middle is at 2, so the cup moves down by 1.2 and spans -4.8 to 4.8.
    gameplay->SetPosition({0, -(top + bottom) / 2 * posed});
    // The plain ending is enough, as `HandOver` has already given the table its cup.
    Finish(true);
    gameplay->SetScale(scale);
    gameplay->SetPosition(Vec2(0));
}

} // namespace GamePlay
