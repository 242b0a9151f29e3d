/*
 * Lets the player feed a streamer by dragging: SetData lays the products, OnClickFood starts a
 * carry, and OnFrame moves the piece with the finger and compares its distance to the mouth. A
 * bite goes through OpenMouth and StartEating, and the animation's completion callback decides
 * whether another follows. The selected food is the one in the hand, while the saved food
 * remembers a bite whose piece may already have been let go. UpdateSelectedFood moves a product on
 * by one stage, and the last product finished starts the ending. Separately, OnPhysicsStep counts
 * idle time towards the sad face and the hint.
 */
#include "stream/eating/MinimartMukbangGameplay.h"

#include "core/character/SkeletonAnimController.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Pointer.h"
#include "stream/eating/EatingTable.h"
#include "stream/eating/MinimartFood.h"
#include "stream/overlay/MukbangScreen.h"
#include "stream/results/LiveStreamEndedScreen.h"
#include "ui/effects/ZoomEffects.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"

#include <algorithm>

namespace GamePlay {

namespace {

constexpr int MOVING_FOOD_ORDER = 70;
constexpr float WAVE_AFTER_LAST = 3.5f;
constexpr float RESULT_AFTER_WAVE = 1.2f;

constexpr std::string_view DRINK = "Mukbang/Drink_1/Drink_1";
constexpr std::string_view EAT_NOODLE = "Mukbang/Eat_2/Eat_Noodle_1";
constexpr std::string_view EAT = "Mukbang/Eat_1/Eat_1_Final";
// A face number as PlayEmotion takes it, counted from 1, so this one picks the second entry of
// FACES.
constexpr int SPICY = 2;

void ShowResult()
{
    Spawner().ReleaseAllAnims();
    Spawner().ReleaseAllGameplays();
    if (Ui().liveStreamEndedScr)
        Ui().liveStreamEndedScr->ShowWhenDoneTransition();
    Sounds().PlaySound("Result");
}

void LeaveStream()
{
    if (Ui().mukbangScr)
        Ui().mukbangScr->SetNodeActive(false);
}

} // namespace

void MinimartMukbangGameplay::SetData(const std::vector<MinimartItemData>& items)
{
    _countCompleteFood = 0;
    _myData = items;
    _selectedFood = _savedSelectedFood = {};
    _isEating = _isMouthOpening = _isCrying = _hasEnded = false;
    _countSadTime = 0;
    // A pending ending from an earlier play would otherwise bring up the results in the middle of
    // this one.
    _ending.Stop();
    _movingFood->SetNodeActive(false);

    // The ending compares the finished products with the number of items, so each item needs a
    // food node and a position here. Spare nodes are hidden.
    for (int i = 0; i < std::ssize(_foods); ++i) {
        if (i < std::ssize(items) && i < std::ssize(_foodPos))
            _foods[i]->Init(i, items[i], _foodPos[i]);
        else
            _foods[i]->SetNodeActive(false);
    }
    if (Ui().characterAnim)
        _mouth = &Ui().characterAnim->GetNode().Child(0);

    Node& node = GetNode();
    if (Ui().stage.table)
        node.SetParent(&Ui().stage.table->GetNode(), Keep::Local);
    node.SetPosition(Vec2(0));
    node.SetScale(1);
    // Reads the parent's height, so it comes after the node has been hung on the table.
    KeepSnacksOnScreen();
    _movingFood->SetOrder(MOVING_FOOD_ORDER);
    node.SetActive(true);

    AfterFrameEnds(1, {this, [] { Ui().photos.CapturePlayerMukbang(Vec2(0)); }});
}

void MinimartMukbangGameplay::KeepSnacksOnScreen()
{
    // Wider than 9:16 the table is drawn larger and lower, which would push the front row off the bottom. The snacks
    // and the piece in the hand keep their 9:16 size and place instead, as the streamer does.
    const float fit = std::min(1.0f, Ui().ScaleUiValue());
    const float tableY = GetNode().Parent()->Position().y;
    for (Node* group : {_foods.front()->GetNode().Parent().Get(), _movingFood->GetNode().Parent().Get()}) {
        if (group == &GetNode())
            continue;
        group->SetScale(fit);
        // At a fit of 1 this is zero; with the table at -5 and a fit of 0.8 the group moves up by
        // 0.8.
        group->SetPosition({0, tableY * fit * (fit - 1)});
    }
}

void MinimartMukbangGameplay::OnClickFood(MinimartFood& food)
{
    if (food.status < 1 || food.status > MinimartFood::FINISHED - 1)
        return;
    if (_isCrying)
        Ui().character.CharacterPlayAnimIdle();
    _selectedFood = &food;

    // A TH1 product has no spoon picture "2", so at that stage the piece falls back to picture
    // "1".
    Asset<Sprite> piece = food.SpoonSprite(std::to_string(food.status));
    ShowMovingFood(piece ? piece : food.SpoonSprite("1"));
}

void MinimartMukbangGameplay::ShowMovingFood(const Asset<Sprite>& sprite)
{
    _movingFood->SetSprite(sprite);
    Node& piece = _movingFood->GetNode();
    piece.SetActive(false);
    piece.SetWorldPosition(GetMovingFoodPos(sprite));
    piece.SetScale(FIXED_FOOD_SIZE);
    // A drink is simply in the hand; a piece pops up from the packet.
    if (const Ref<CoreUI::AutoZoomOnEnable> zoom = piece.Get<CoreUI::AutoZoomOnEnable>())
        zoom->SetEnabled(!_selectedFood->IsDrink());
    piece.SetActive(true);
}

void MinimartMukbangGameplay::StopEating()
{
    _isCrying = _isEating = false;
    _countSadTime = 0;
}

float MinimartMukbangGameplay::StreamerScale() const
{
    // The reach of the mouth grows with the streamer: in CheckEating, at scale 0.8, the mouth
    // opens within 2.048 and bites within 0.4.
    return Ui().characterAnim ? Ui().characterAnim->GetNode().Scale().x : 1;
}

float MinimartMukbangGameplay::DistanceToMouth() const
{
    return Distance(_mouth->WorldPosition(), _movingFood->GetNode().WorldPosition());
}

Vec2 MinimartMukbangGameplay::GetMovingFoodPos(const Asset<Sprite>& sprite) const
{
    const Vec2 finger = Pointer::WorldPosition();
    return CoreUI::UIManager::CalculateAdjustedLocalPosition(sprite, finger) + Vec2(0, StreamerScale() * DISTANCE_FOOD);
}

Vec2 MinimartMukbangGameplay::FingerToFeed(const MinimartFood& food) const
{
    // The carry position, undone: the piece is held above the finger and centred on it.
    const Asset<Sprite> piece = food.SpoonSprite(std::to_string(std::max(food.status, 1)));
    // At scale 1 a mouth at height 4 puts this point at 1.5. The sprite's own offset, measured at
    // this point, is then taken off.
    const Vec2 mouth = _mouth->WorldPosition() - Vec2(0, StreamerScale() * DISTANCE_FOOD);
    return mouth -
           (CoreUI::UIManager::CalculateAdjustedLocalPosition(piece ? piece : food.SpoonSprite("1"), mouth) - mouth);
}

void MinimartMukbangGameplay::OnFrame()
{
    if (!_mouth || !_selectedFood || !_movingFood->IsNodeActive())
        return;
    if (!Pointer::IsHeld()) {
        Release();
        return;
    }
    // Each press restarts LIFE_TIME, so for the first 0.25 seconds the piece follows the finger
    // but is not judged.
    if (_selectedFood->LIFE_TIME < PRESS_SETTLE)
        _selectedFood->LIFE_TIME += Time::Delta();
    else
        CheckEating();
    // CheckEating may have hidden the piece and emptied the selection, hence the second test.
    if (_movingFood->IsNodeActive())
        _movingFood->GetNode().SetWorldPosition(GetMovingFoodPos(_movingFood->GetSprite()));
}

void MinimartMukbangGameplay::Release()
{
    if (_isEating && _selectedFood->IsDrink()) {
        // A sip that is cut short still counts.
        ClearFlags();
        const int emoji = _selectedFood->myData.emoji;
        UpdateSelectedFood();
        PlayEmotion(emoji);
    } else if (_isEating) {
        // The bite was counted when it began, so only its face is still due. OnEatCompleted finds
        // the food here, and the eating flag stays set for it.
        _savedSelectedFood = _selectedFood;
    } else {
        CloseMouth();
        ClearFlags();
    }
    UnselectSelectedFood();
}

void MinimartMukbangGameplay::CheckEating()
{
    if (_selectedFood->status > MinimartFood::FINISHED - 1 || _isEating)
        return;
    const float s = StreamerScale();
    const float d = DistanceToMouth();
    // A bite needs a mouth that is already open, so a piece brought straight onto it opens it in
    // one frame and is eaten in a later one.
    if (_isMouthOpening) {
        if (d <= s * EAT_DISTANCE)
            StartEating();
        else if (d > s * OPEN_MOUTH_DISTANCE)
            CloseMouth();
    } else if (d <= s * OPEN_MOUTH_DISTANCE) {
        OpenMouth();
    }
}

void MinimartMukbangGameplay::OpenMouth()
{
    _isMouthOpening = true;
    _isCrying = false;
    Ui().character.CharacterPlayOpenMouthAnim();
    _countSadTime = 0;
}

void MinimartMukbangGameplay::CloseMouth()
{
    _isMouthOpening = false;
    Ui().character.CharacterStopOpenMouthAnim();
    _countSadTime = 0;
}

void MinimartMukbangGameplay::StartEating()
{
    if (!_selectedFood)
        return;
    if (Ui().mukbangScr)
        Ui().mukbangScr->ShowSwipeFoodGuideInMiniMart(false);
    _savedSelectedFood = _selectedFood;
    _isCrying = false;
    _isEating = true;

    MinimartFood& food = *_selectedFood;
    // A drink's stage moves on when the sip completes, that of other food as soon as the bite
    // starts. Ramen and TH1 pieces leave the hand at once and need a new press; other food stays
    // held and can be bitten again until it is finished.
    if (food.IsDrink()) {
        Ui().character.CharacterPlayDrinkingAnimNotLoop(
            DRINK, {this, [this, drink = _selectedFood] { OnDrinkCompleted(drink); }});
    } else if (food.myData.name.find("Ramen") != std::string::npos) {
        UpdateSelectedFood();
        UnselectSelectedFood();
        Ui().character.CharacterPlayEatingAnim(EAT_NOODLE, {this, [this] { OnEatCompleted(true); }});
    } else {
        const bool isPieces = food.myType == MinimartItemType::TH1;
        UpdateSelectedFood();
        if (isPieces)
            UnselectSelectedFood();
        Ui().character.CharacterPlayEatingAnim(EAT, {this, [this] { OnEatCompleted(false); }});
    }
    _countSadTime = 0;
}

void MinimartMukbangGameplay::OnDrinkCompleted(const Ref<MinimartFood>& drink)
{
    // Only the sip of the drink still in the hand: one let go or swapped has had its stage when it left the mouth.
    if (!_selectedFood || _selectedFood != drink)
        return;
    UpdateSelectedFood();
    if (!_selectedFood)
        return;
    if (_selectedFood->IsFinished()) {
        ClearFlags();
        PlayEmotion(_selectedFood->myData.emoji);
        UnselectSelectedFood();
        return;
    }
    ContinueEating(_selectedFood->myData.emoji, false);
}

void MinimartMukbangGameplay::OnEatCompleted(bool isRamen)
{
    if (!_selectedFood && !_savedSelectedFood)
        return;
    const Ref<MinimartFood>& source = _savedSelectedFood ? _savedSelectedFood : _selectedFood;
    // Copied out now, because source refers to a member that may be emptied below.
    const int emoji = isRamen ? SPICY : source->myData.emoji;
    if (_savedSelectedFood && !_selectedFood) {
        PlayEmotion(emoji);
        _savedSelectedFood = {};
        ClearFlags();
        return;
    }
    // A finished container stays selected until its last bite ends, and is put back here.
    if (_selectedFood->IsFinished()) {
        ClearFlags();
        PlayEmotion(emoji);
        UnselectSelectedFood();
        return;
    }
    ContinueEating(emoji, static_cast<bool>(_savedSelectedFood));
}

void MinimartMukbangGameplay::ContinueEating(int emoji, bool forgetsSaved)
{
    const float s = StreamerScale();
    const float d = DistanceToMouth();
    // Held at the mouth, the food is eaten bite after bite without the mouth opening in between.
    if (d <= s * EAT_DISTANCE) {
        StartEating();
        _isMouthOpening = false;
    } else if (d <= OPEN_MOUTH_DISTANCE) {
        OpenMouth();
        // CheckEating does nothing while this is set, so clearing it lets the piece be judged
        // again.
        _isEating = false;
    } else {
        PlayEmotion(emoji);
        ClearFlags();
        if (forgetsSaved)
            _savedSelectedFood = {};
    }
}

// Ends the bite in progress but leaves the selected and the saved food to the caller.
void MinimartMukbangGameplay::ClearFlags()
{
    _isCrying = _isEating = _isMouthOpening = false;
    _countSadTime = 0;
}

void MinimartMukbangGameplay::UpdateSelectedFood()
{
    if (!_selectedFood)
        return;
    MinimartFood& food = *_selectedFood;
    const std::string next = std::to_string(food.status + 1);
    switch (food.myType) {
        case MinimartItemType::TH3:
        case MinimartItemType::TH2: {
            const bool isContainer = food.myType == MinimartItemType::TH3;
            food.SetNodeActive(isContainer);
            // With spoon pictures "1" to "3", a bite at stage 2 leads to stage 3, and the next one
            // finishes the product.
            if (const Asset<Sprite> piece = food.SpoonSprite(next)) {
                ++food.status;
                _movingFood->SetSprite(piece);
                break;
            }
            FinishFood(food);
            if (const Asset<Sprite> empty = food.SpoonSprite("99"))
                _movingFood->SetSprite(empty);
            else
                _movingFood->SetNodeActive(false);
            // An eaten treat is dropped at once, while drinks and containers stay selected for the
            // completion callbacks or a release to put back. FinishFood has to come first, as
            // CancelMoving hides a TH2 treat only once it is finished.
            if (!isContainer && !food.IsDrink())
                UnselectSelectedFood();
            break;
        }
        case MinimartItemType::TH1:
            _movingFood->SetNodeActive(false);
            // Table pictures "1" to "3" therefore make three bites.
            if (food.TableSprite(next))
                ++food.status;
            else
                FinishFood(food);
            food.SetNodeActive(true);
            break;
    }
}

void MinimartMukbangGameplay::FinishFood(MinimartFood& food)
{
    // However the finger comes and goes, a product is finished, and paid for, once.
    if (food.IsFinished())
        return;
    food.status = MinimartFood::FINISHED;
    ++_countCompleteFood;
    if (Ui().mukbangScr)
        Ui().mukbangScr->ReceiveDonation(Eating().GetDonatedMoneyInDiningMukbang(food.myData.price));
    if (_countCompleteFood >= std::ssize(_myData) && !_hasEnded) {
        _hasEnded = true;
        _ending = Start(EndStream());
    }
}

Routine MinimartMukbangGameplay::EndStream()
{
    // The results are called up 4.7 seconds after the last product: the wave starts at 3.5 and is
    // given 1.2.
    co_await Wait::Seconds(WAVE_AFTER_LAST);
    if (Ui().mukbangScr)
        Ui().mukbangScr->StopStreaming();
    else
        Ui().character.CharacterPlayWaveHandWhenEndStreaming();
    co_await Wait::Seconds(RESULT_AFTER_WAVE);
    // The play is released on the way, so the screen change is the manager's to finish.
    Ui().screens.SpawnLiveStreamEndedScreen({&Ui(), &LeaveStream}, {&Ui(), &ShowResult});
}

void MinimartMukbangGameplay::UnselectSelectedFood()
{
    _movingFood->SetNodeActive(false);
    // The selection is emptied first, so a second call finds no food to put back. The hidden piece
    // still holds its last picture, which is the one handed to the table.
    if (const Ref<MinimartFood> food = std::exchange(_selectedFood, {}))
        food->CancelMoving(_movingFood->GetSprite());
}

void MinimartMukbangGameplay::PlayEmotion(int emoji)
{
    static constexpr std::array<std::string_view, 3> FACES{"Mukbang/Expression/Cold", "Mukbang/Expression/Spicy",
                                                           "Mukbang/Expression/Sweet"};
    // Numbers outside 1 to 3 play no face.
    if (emoji >= 1 && emoji <= std::ssize(FACES))
        Ui().character.CharacterPlayEmotionAnim(FACES[emoji - 1]);
}

void MinimartMukbangGameplay::OnPhysicsStep()
{
    if (_isEating || _isMouthOpening)
        return;
    // Time counts even while a piece is carried, as long as the mouth stays shut. After 3 seconds
    // the sad face shows once, and again only after _isCrying has been cleared and another 3
    // seconds have passed.
    _countSadTime += Time::PHYSICS_STEP;
    if (_countSadTime < SAD_TIME || _isCrying || _countCompleteFood >= std::ssize(_myData))
        return;
    _isCrying = true;
    Ui().character.CharacterPlayEmotionSad();
    Vec2 from(0);
    // The hand ends where the finger brings the piece to the mouth, not at the mouth itself.
    Vec2 to = _mouth ? _mouth->WorldPosition() : Vec2(0);
    // The hint starts from the first product in list order that is visible and unfinished; with
    // none it starts from zero.
    for (const Ref<MinimartFood>& food : _foods)
        if (food && food->IsNodeActive() && !food->IsFinished()) {
            from = food->GetNode().WorldPosition();
            if (_mouth)
                to = FingerToFeed(*food);
            break;
        }
    if (Ui().mukbangScr)
        Ui().mukbangScr->ShowSwipeFoodGuideInMiniMart(true, from, to);
}

void MinimartMukbangGameplay::Describe(Fields& fields)
{
    fields("movingFood", _movingFood)("foods", _foods);
}

} // namespace GamePlay
