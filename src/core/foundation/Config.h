/*
 * Holds the fixed names and numbers that other code looks things up by: preference keys, a remote
 * variable, play-count thresholds and collider tags. Each key is written out in full as one
 * literal, with the project's name at its end. The constant's name is free to change, but the text
 * on its right is what finds a stored value again.
 */
#pragma once

namespace CONFIG {

// The keys below repeat this text rather than build on it, so changing it here leaves them as they
// are.
constexpr const char* PROJECT_NAME = "FEASTO2";

// Keys of the stored preferences. Players' saves depend on every letter, the odd ones included.
constexpr const char* KEY_MONEY = "PLAYER_MONEYFEASTO2";
constexpr const char* KEY_SOUND = "SOUNDFEASTO2";
constexpr const char* KEY_VIBRATE = "VIBRATEFEASTO2";
constexpr const char* KEY_MUSIC = "MUSICFEASTO2";
// Some keys start with KEY_ and others, like this one, do not; making them uniform would lose the
// stored values.
constexpr const char* KEY_CHECK_RATE_VIEW = "CHECK_RATE_VIEWFEASTO2";
constexpr const char* KEY_HAS_SHOW_RATE_POPUP = "KEY_HAS_SHOW_RATE_POPUPFEASTO2";
constexpr const char* KEY_SHOW_TUT_DINING = "KEY_SHOW_TUT_DININGFEASTO2";
constexpr const char* KEY_SHOW_TUT_ROOM = "KEY_SHOW_TUT_ROOMFEASTO2";
constexpr const char* KEY_SHOW_TUT_MINIMART = "KEY_SHOW_TUT_MINIMARTFEASTO2";
// The stored text says AVATAR where the constant says CHARCTER; only the stored text matters to a
// save.
constexpr const char* KEY_ID_CHARCTER = "KEY_ID_AVATARFEASTO2";
constexpr const char* KEY_ID_CLOTHES = "KEY_ID_CLOTHESFEASTO2";
constexpr const char* KEY_ID_WALLPAPER = "KEY_ID_WALLPAPERFEASTO2";
constexpr const char* KEY_ID_TABLE = "KEY_ID_TABLEFEASTO2";
constexpr const char* KEY_ID_FOOD_ON_TABLE = "KEY_ID_FOOD_ON_TABLEFEASTO2";
constexpr const char* KEY_OWNED_DRESS_UP = "KEY_OWNED_DRESS_UPFEASTO2";
// Stored under LEVEL, though the constant speaks of a day.
constexpr const char* KEY_DAY_OF_PLAYER = "KEY_LEVEL_OF_PLAYERFEASTO2";
constexpr const char* KEY_NUMBER_POSTS = "KEY_NUMBER_POSTSFEASTO2";
constexpr const char* KEY_NUMBER_FOLLOWERS = "KEY_NUMBER_FOLLOWERSFEASTO2";
constexpr const char* KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES =
    "KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMESFEASTO2";
constexpr const char* KEY_NUMBER_CURRENT_PLAY_ALL_MODE_TIMES = "KEY_NUMBER_CURRENT_PLAY_ALL_MODE_TIMESFEASTO2";
constexpr const char* KEY_GAMEPLAY_NUMBER = "KEY_NUMBER_GAMEPLAYFEASTO2";
// Differs from the key above only by COMPLETED_IN_DAY; the two are separate values.
constexpr const char* KEY_NUMBER_PLAY_TIMES_COMPLETED_IN_DAY = "KEY_NUMBER_GAMEPLAY_COMPLETED_IN_DAYFEASTO2";
constexpr const char* KEY_DONATED_MONEY = "KEY_DONATED_MONEYFEASTO2";
constexpr const char* KEY_NUMBER_VIEWERS = "KEY_NUMBER_VIEWERSFEASTO2";
constexpr const char* KEY_ITEMS_FURNITURE_ROOM = "ITEMS_FURNITURE_ROOMFEASTO2";
constexpr const char* KEY_CHOOSED_FURNITURE_ITEM_ID = "CHOOSED_FURNITURE_ITEM_IDFEASTO2";
constexpr const char* KEY_GUIDE_FURNITURE = "GUIDE_FURNITUREFEASTO2";
constexpr const char* KEY_CLICK_ROOM_ITEM_GUIDE = "CLICK_ROOM_ITEM_GUIDEFEASTO2";
constexpr const char* KEY_SHOW_UNLOCK_SCREEN_IN_DAY_ = "KEY_SHOW_UNLOCK_SCREEN_IN_DAY_FEASTO2";
constexpr const char* KEY_FIRST_TIME_CLICK_FOOD_IN_DINNING = "KEY_FIRST_TIME_CLICK_FOOD_IN_DINNINGFEASTO2";
constexpr const char* KEY_FIRST_TIME_BUY_FOOD_IN_DINNING = "KEY_FIRST_TIME_BUY_FOOD_IN_DINNINGFEASTO2";
constexpr const char* KEY_FREE_LUCKYWHEEL = "FREE_LUCKYWHEELFEASTO2";

// A remote variable.
constexpr const char* SHOW_REWARD_GIFT_IN_GAME = "show_reward_gift_ingame";

// Thresholds on the main-play count, which is one more than the main plays won.
constexpr int NUMBER_GAME_PLAY_SHOW_RATE_POP_UP = 3;
// The count starts at 1, so 2 is reached with the first win, 3 with the second and 4 with the
// third.
constexpr int NUMBER_GAME_PLAY_UNLOCK_BTN_DINING = 2;
constexpr int NUMBER_GAME_PLAY_UNLOCK_BTN_MINIMART = 3;
constexpr int NUMBER_GAME_PLAY_UNLOCK_BTN_ROOM = 4;
// The count before any main play has been won.
constexpr int NUMBER_GAME_PLAY_SHOW_TUT_IN_BTN_GO = 1;

// Tags of colliders.
constexpr const char* MainFoodTag = "MainFood";
constexpr const char* DinningFoodTag = "DinningFood";
constexpr const char* MouthTag = "Mouth";

} // namespace CONFIG
