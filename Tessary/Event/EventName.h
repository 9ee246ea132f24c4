/*
 * Holds the texts by which a message is addressed, as compile-time constants with no code of their
 * own. A sender passes one of them as the message name, EventMessage::SetMessage copies the text
 * into Msg, and a handler compares Msg with the same constant. The nested structs group the
 * constants in C++ only; the group is not part of the text, so two groups holding equal texts
 * would name one message. The constant's own name does not travel either, and in several places it
 * differs from its text.
 */
#pragma once

// Every message name of the two buses and of the static broadcaster. Senders and handlers agree on nothing but
// these values, compared exactly: the odd spellings, the leading space of Rush::OnRushScrapSpawn and the trailing
// grave accent of UI::OnChangeMenuTabWithIndex are the names as they travel, so never retype a literal.
struct EventName {
    // popup stack, back key and screen resolution
    static constexpr const char* ClosePopup = "ClosePopup";
    // A static constexpr member is implicitly inline, so many sources can include the header with
    // no definition elsewhere. The pointer refers to a string literal, which lives as long as the
    // program, so a string_view made from it stays valid.
    static constexpr const char* ClearPopup = "ClearPopup";
    // Matching must cover the whole text. ClosePopup is the first ten characters of
    // ClosePopupSelf, so a prefix test for the shorter name would also take the longer one.
    static constexpr const char* ClosePopupSelf = "ClosePopupSelf";
    static constexpr const char* OnClickBackKey = "OnClickBackKey";
    // Differs from OnClickBackKey in three letters. Both are plain const char* values, so the
    // compiler accepts either one and a mix-up shows only at run time.
    static constexpr const char* OnCloseBackKey = "OnCloseBackKey";
    static constexpr const char* LockBackKey = "LockBackKey";
    static constexpr const char* OnResolutionChangeStart = "OnResolutionChangeStart";
    static constexpr const char* OnResolutionChanged = "OnResolutionChanged";

    // the game-service sign-in (a broadcaster name)
    struct GameService {
        // Written in full as EventName::GameService::GameServiceAuthRefresh; only the value
        // travels, so a handler sees no trace of the group.
        static constexpr const char* GameServiceAuthRefresh = "GameServiceAuthRefresh";
    };

    // sent by the developer cheat tools
    struct Cheat {
        static constexpr const char* AllQuestClear = "AllQuestClear";
        static constexpr const char* DroneGen = "DroneGen";
    };

    // the offline-earnings sub-states
    struct Offline {
        // Travels as "RefreshOfflineTime". EventDelivery logs a failed message by its text, so the
        // log shows that value and not the constant's name; search for the value when tracing such
        // a line back to its sender.
        static constexpr const char* UpdateActivateTime = "RefreshOfflineTime";
        static constexpr const char* ActivatedApp = "ActivatedApp";
    };

    // the ends of the Config and Title modes
    struct Scene {
        static constexpr const char* OnConfigComplete = "OnConfigComplete";
        static constexpr const char* OnTitleLoadComplete = "OnTitleLoadComplete";
    };

    // screens, popups and the HUD
    struct UI {
        // Sits here and not in Scene. Moving a constant between groups changes only the C++ that
        // names it; the text, and so the message, stays the same.
        static constexpr const char* OnSceneLoadComplete = "OnSceneLoadComplete";
        static constexpr const char* OnRefreshQuickButtons = "OnRefreshQuickButtons";
        // Begins with the whole text of Rush::OnRefreshGoldRush, which is a separate message.
        static constexpr const char* OnRefreshGoldRushQuickButton = "OnRefreshGoldRushQuickButton";
        static constexpr const char* OnRefreshAllTabNoti = "OnRefreshAllTabNoti";
        // Constant and text differ: OpenUIPopOption travels as "OpenOptionPopUp", while its
        // neighbour OpenUIPopSetting travels unchanged. No rule turns the one into the other, so
        // read the value instead of deriving it from the name.
        static constexpr const char* OpenUIPopOption = "OpenOptionPopUp";
        static constexpr const char* OpenUIPopSetting = "OpenUIPopSetting";
        static constexpr const char* OpenUIPopSelectLanguage = "OpenUIPopSelectLanguage";
        // Follows OpenUIPopOption rather than its direct neighbours: the text puts PopUp last and
        // leaves out UI.
        static constexpr const char* OpenUIPopCheat = "OpenCheatPopUp";
        static constexpr const char* OpenUIPopEnterCoupon = "OpenUIPopEnterCoupon";
        static constexpr const char* RefreshAsset = "RefreshAsset";
        static constexpr const char* RefreshBigset = "RefreshBigset";
        static constexpr const char* RefreshManager = "RefreshManager";
        static constexpr const char* RefreshUserLv = "RefreshUserLv";
        static constexpr const char* RefreshDiamond = "RefreshDiamond";
        static constexpr const char* RefreshHammer = "RefreshHammer";
        static constexpr const char* RefreshMoney = "RefreshMoney";
        // RefreshGold and RefreshMoney are separate texts, so a handler that must follow both has
        // to test for both.
        static constexpr const char* RefreshGold = "RefreshGold";
        static constexpr const char* RefreshMilestone = "RefreshMilestone";
        static constexpr const char* RefreshPickAxe = "RefreshPickAxe";
        static constexpr const char* RefreshFacHud = "RefreshFacHud";
        static constexpr const char* OnStartDroneSpawnTimer = "OnStartDroneSpawnTimer";
        // The text ends in BuyMoney, which the constant's name does not show. Using this constant
        // for another kind of purchase would still send "OpenConfirmBuyMoney".
        static constexpr const char* OpenUIPopConfirmBuy = "OpenConfirmBuyMoney";
        static constexpr const char* OpenUIPopConfirmPlaceManager = "OpenConfirmPlaceManager";
        // Constant and text have only Open, Pop and NextWorld in common: Ask is missing from the
        // text, and Info is added at its end.
        static constexpr const char* OpenUIPopAskNextWorld = "OpenPopNextWorldInfo";
        static constexpr const char* OpenUIPopWorldMapRenewal = "OpenUIPopWorldMapRenewal";
        // UserLv in the constant is PlayerLv in the text. RefreshUserLv above keeps User in both,
        // so the two words cannot be swapped throughout.
        static constexpr const char* OpenUIPopUserLvUp = "OpenPopPlayerLvUp";
        // NewWorld in the constant is MoveWorld in the text; World::OnMoveRush and
        // UI::OnArrivedNewWorld are other messages, with texts equal to their names.
        static constexpr const char* OpenUIPopNewWorldReward = "OpenPopMoveWorldReward";
        static constexpr const char* OpenPopStory = "OpenPopStory";
        static constexpr const char* OpenUIPopDrone = "OpenUIPopDrone";
        static constexpr const char* OpenUIPopGoldNutFactory = "OpenUIPopGoldNutFactory";
        static constexpr const char* OpenUIPopLibrary = "OpenUIPopLibrary";
        static constexpr const char* OpenUIPopNewContents = "OpenUIPopNewContents";
        static constexpr const char* OpenUIPopQuestInfo = "OpenQuestInfo";
        // Travels as "OpenManagerLvUp", and ManagerLvUp further down travels as "ManagerLvUp". The
        // second text is the tail of the first, so an ends-with test would confuse the two.
        static constexpr const char* OpenUIPopManager = "OpenManagerLvUp";
        static constexpr const char* OpenUIPopManagerSelect = "OpenManagerSelect";
        static constexpr const char* OpenUILaboratory = "OpenUILaboratory";
        static constexpr const char* OpenUIPopGachaInfo = "OpenUIPopGachaInfo";
        static constexpr const char* OpenUIPopNewProduct = "OpenUIPopNewProduct";
        static constexpr const char* OpenUIPopUserInfo = "OpenUIPopUserInfo";
        // This text occurs inside both PlacementManagerWithAsk and UnPlacementManager. A substring
        // test for it would take all three messages.
        static constexpr const char* PlacementManager = "PlacementManager";
        static constexpr const char* PlacementManagerWithAsk = "PlacementManagerWithAsk";
        static constexpr const char* PlacementConfirmClickYes = "PlacementConfirmClickYes";
        static constexpr const char* UnPlacementManager = "UnPlacementManager";
        static constexpr const char* ManagerLvUp = "ManagerLvUp";
        static constexpr const char* PetLvUp = "PetLvUp";
        static constexpr const char* OnJumpScroller = "OnJumpScroller";
        // The text turns the words round, "UIQuestRefresh", so unlike the other Refresh constants
        // of this group it does not start with Refresh. Filtering messages by that prefix would
        // miss it.
        static constexpr const char* RefreshQuestProgress = "UIQuestRefresh";
        static constexpr const char* ReceiveQuestReward = "ReceiveQuestReward";
        static constexpr const char* OpenUIPopFactoryManagerSelect = "OpenUIPopFactoryManagerSelect";
        static constexpr const char* FocusFactory = "FocusFactory";
        static constexpr const char* UnFocusFactory = "UnFocusFactory";
        static constexpr const char* OnDragStart = "OnDragStart";
        static constexpr const char* OnClickFocusButton = "OnClickFocusButton";
        static constexpr const char* OnChangeMenuTab = "OnChangeMenuTab";
        // The text ends in WithParam where the constant says WithIndex, and it has twenty-five
        // characters counting the last one. OnChangeMenuTab is its first fifteen, so the two must
        // be compared as whole strings.
        static constexpr const char* OnChangeMenuTabWithIndex = "OnChangeMenuTabWithParam`";
        static constexpr const char* OnToast = "OnToast";
        static constexpr const char* OnAlarm = "OnAlarm";
        static constexpr const char* ShowFactoryStatChange = "ShowFactoryStatChange";
        static constexpr const char* TabTransitionComplete = "TabTransitionComplete";
        static constexpr const char* ReceivePassReward = "ReceivePassReward";
        static constexpr const char* UnlockContents = "UnlockContents";
        static constexpr const char* OpenUIPopBuyEventPass = "OpenUIPopBuyEventPass";
        // The text is the constant's name without Pop. OpenUIPopBuyEventPass and OpenUIPopPackage
        // close by keep Pop, so the word cannot be dropped or added by pattern.
        static constexpr const char* OpenUIPopOfflineReward = "OpenUIOfflineReward";
        static constexpr const char* OpenUIExperimentLab = "OpenUIExperimentLab";
        static constexpr const char* OpenUIPopPackage = "OpenUIPopPackage";
        static constexpr const char* OnPurchasePackage = "OnPurchasePackage";
        static constexpr const char* ToggleSmartButton = "ToggleSmartButton";
        static constexpr const char* OpenUIRewardPage = "OpenUIRewardPage";
        static constexpr const char* OpenUIRewardBox = "OpenUIRewardBox";
        static constexpr const char* OpenUIRewardResult = "OpenUIRewardResult";
        static constexpr const char* OnShopPurchase = "OnShopPurchase";
        static constexpr const char* OnVisibleTruck = "OnVisibleTruck";
        static constexpr const char* OnInvisibleTruck = "OnInvisibleTruck";
        static constexpr const char* OpenUIPopBooster = "OpenUIPopBooster";
        static constexpr const char* RefreshBoosterTime = "RefreshBoosterTime";
        static constexpr const char* OpenUIPopLvPass = "OpenUIPopLvPass";
        static constexpr const char* OpenUIPopRushPass = "OpenUIPopRushPass";
        static constexpr const char* OnChangeLanguage = "OnChangeLanguage";
        static constexpr const char* OnClickChangeLanguage = "OnClickChangeLanguage";
        static constexpr const char* OpenUIPopTerms = "OpenUIPopTerms";
        static constexpr const char* OpenUIPopAttGuide = "OpenUIPopAttGuide";
        static constexpr const char* OpenUIPopCloudLoad = "OpenUIPopCloudLoad";
        static constexpr const char* OpenUIPopNotification = "OpenUIPopNotification";
        static constexpr const char* OpenUIPopWarning = "OpenUIPopWarning";
        static constexpr const char* OnLoadingProgress = "OnLoadingProgress";
        static constexpr const char* OpenUIReview = "OpenUIReview";
        static constexpr const char* OnMidnight = "OnMidnight";
        static constexpr const char* OnToggleFacLvUpType = "OnToggleFacLvUpType";
        static constexpr const char* OpenUIPopPurchaseConfirm = "OpenUIPopPurchaseConfirm";
        static constexpr const char* OpenUIPopPurchaseDailyManager = "OpenUIPopPurchaseDailyManager";
        static constexpr const char* OnArrivedNewWorld = "OnArrivedNewWorld";
        static constexpr const char* OnRefillQuest = "OnRefillQuest";
        static constexpr const char* OnUpdateLocalPushPermissionState = "OnUpdateLocalPushPermissionState";
        static constexpr const char* OpenUIPopConfirmYesOrNo = "OpenUIPopConfirmYesOrNo";
        // Starts with the seventeen characters of OnSwitchingTopBar, declared next. In a chain of
        // exact comparisons the order of the two tests does not matter; with prefix tests it
        // would.
        static constexpr const char* OnSwitchingTopBarBefore = "OnSwitchingTopBarBefore";
        static constexpr const char* OnSwitchingTopBar = "OnSwitchingTopBar";
        static constexpr const char* OnHighlightTopBar = "OnHighlightTopBar";
        static constexpr const char* OnToggleTopBar = "OnToggleTopBar";
        static constexpr const char* OnUserLvSwitchingAndHighlight = "OnUserLvSwitchingAndHighlight";
        static constexpr const char* OnRefreshLab = "OnRefreshLab";
        static constexpr const char* OnStartResearch = "OnStartResearch";
        static constexpr const char* OnCompleteResearch = "OnCompleteResearch";
        static constexpr const char* OpenUIPopResearchList = "OpenUIPopResearchList";
        static constexpr const char* OnRefreshResearchList = "OnRefreshResearchList";
        // The text begins with "Onpe" where the constant has Open. Code that uses the constant on
        // both sides is unaffected by that, but a literal typed from the constant's name would not
        // match.
        static constexpr const char* OpenUIPopConfirmResearch = "OnpeUIPopConfirmResearch";
        static constexpr const char* OpenUIPopResearchAlarm = "OpenUIPopResearchAlarm";
        static constexpr const char* OpenUIPopLabManagerSelect = "OpenUIPopLabManagerSelect";
        static constexpr const char* OpenUIPopPurchaseGoods = "OpenUIPopPurchaseGoods";
        static constexpr const char* OnRefreshManagerSelectLab = "OnRefreshManagerSelectLab";
        static constexpr const char* OpenUIPopConfirmManagerSelectLab = "OpenUIPopConfirmManagerSelectLab";
        static constexpr const char* OnSelectManagerLab = "OnSelectManagerLab";
        static constexpr const char* OnRefreshExperimentPoint = "OnRefreshExperimentPoint";
        static constexpr const char* OnSetLabManager = "OnSetLabManager";
        // SetAlarm travels as "SetResearchAlarm" and RemoveAlarm as "RemoveAlram". The pair shares
        // the word Alarm in C++ but not in the texts, so the one text cannot be built from the
        // other.
        static constexpr const char* SetAlarm = "SetResearchAlarm";
        static constexpr const char* RemoveAlarm = "RemoveAlram";
        static constexpr const char* OpenUIPopEventGuide = "OpenUIPopEventGuide";
        static constexpr const char* EventPassScrollSorting = "EventPassScrollSorting";
        static constexpr const char* OpenUIPopEndingReward = "OpenUIPopEndingReward";
        static constexpr const char* OpenUIPopInternetCheck = "OpenUIPopInternetCheck";
        static constexpr const char* OpenUIPopPetInfo = "OpenUIPopPetInfo";
        static constexpr const char* OnManagerTabTransition = "OnManagerTabTransition";
        static constexpr const char* OnStartPackageDiscount = "OnStartPackageDiscount";
        static constexpr const char* OnStopPackageDiscount = "OnStopPackageDiscount";
        static constexpr const char* OpenUIPopEventEntrance = "OpenUIPopEventEntrance";
        static constexpr const char* OpenUIPopGoMain = "OpenUIPopGoMain";
        static constexpr const char* OpenUIPopEventInfo = "OpenUIPopEventInfo";
        static constexpr const char* OpenUIPopEventResult = "OpenUIPopEventResult";
        static constexpr const char* OpenUIPopEventRankResult = "OpenUIPopEventRankResult";
    };

    // the factory world
    struct World {
        static constexpr const char* MoveContainer = "MoveContainer";
        static constexpr const char* StopContainer = "StopContainer";
        static constexpr const char* ArrivedTruck = "ArrivedTruck";
        static constexpr const char* BuyFactory = "BuyFactory";
        // Constant and text both have the letters Facotry, so a search for Factory does not lead
        // here.
        static constexpr const char* OnStopFacotry = "OnStopFacotry";
        static constexpr const char* SpawnStaff = "SpawnStaff";
        // The rush mode has a text of its own, Rush::SpawnRushManager, so a handler that tests for
        // this name does not match that message.
        static constexpr const char* SpawnManager = "SpawnManager";
        static constexpr const char* RemoveManager = "RemoveManager";
        static constexpr const char* SpawnManagerSlot = "SpawnManagerSlot";
        // The constant has Destory, but the text is "DestroyJunk". MiniGame::OnDestoryJunk and
        // Rush::DestoryRushJunk have Destory in their texts too, so the letters of one tell
        // nothing about the others.
        static constexpr const char* DestoryJunk = "DestroyJunk";
        static constexpr const char* TruckLoadStart = "TruckLoadStart";
        static constexpr const char* ProductArrivedPacker = "ProductArrivedPacker";
        // Travels as "PackageLoadedTruck". The name ArrivedTruck is part of this constant's name
        // but not of its text, so a search by value for ArrivedTruck does not find it.
        static constexpr const char* PackageArrivedTruck = "PackageLoadedTruck";
        static constexpr const char* FactoryLvUp = "FactoryLvUp";
        static constexpr const char* OnStackFactoryReward = "OnStackFactoryReward";
        static constexpr const char* OnTakeFactoryReward = "OnTakeFactoryReward";
        static constexpr const char* FactoryGenerateComplete = "FactoryGenerateComplete";
        static constexpr const char* OnTouchStaff = "OnTouchStaff";
        // Continues the text of OnTouchStaff, so a handler that looked only at the first twelve
        // characters would treat the two as one message.
        static constexpr const char* OnTouchStaffAllWithCheat = "OnTouchStaffAllWithCheat";
        static constexpr const char* OnTruckWaitLoad = "OnTruckWaitLoad";
        static constexpr const char* OnChargeBooster = "OnChargeBooster";
        static constexpr const char* OnStopBooster = "OnStopBooster";
        static constexpr const char* OnFactoryEvLvUp = "OnFactoryEvLvUp";
        static constexpr const char* OnStartManagerTalk = "OnStartManagerTalk";
        static constexpr const char* OnCompleteManagerTalk = "OnCompleteManagerTalk";
        static constexpr const char* OnTryBurning = "OnTryBurning";
        static constexpr const char* OnDismantleBGChanged = "OnDismantleBGChanged";
        static constexpr const char* OnMoveRush = "OnMoveRush";
        static constexpr const char* OnExitRush = "OnExitRush";
        static constexpr const char* OnArrivedSeqObject = "OnArrivedSeqObject";
        static constexpr const char* BuyFactoryPackage = "BuyFactoryPackage";
        static constexpr const char* PlacementPet = "PlacementPet";
        static constexpr const char* RemovePet = "RemovePet";
        static constexpr const char* SetPetFlip = "SetPetFlip";
    };

    // the tutorial logic and story dialogs
    struct Tutorial {
        static constexpr const char* OnStartTutorial = "OnStartTutorial";
        static constexpr const char* OnCompleteTutorialPage = "OnCompleteTutorialPage";
        // These eighteen characters also open OnCompleteTutorialPage. A loose match would take the
        // page message for this one.
        static constexpr const char* OnCompleteTutorial = "OnCompleteTutorial";
        static constexpr const char* DialogComplete = "DialogComplete";
    };

    // the dismantle mini-game
    struct MiniGame {
        static constexpr const char* OnNextStartCounting = "OnNextStartCounting";
        static constexpr const char* OnCompleteStartCounting = "OnCompleteStartCounting";
        static constexpr const char* OnRefreshJunkHpBar = "OnRefreshJunkHpBar";
        static constexpr const char* GenerateScraps = "GenerateScraps";
        static constexpr const char* OnDestoryJunk = "OnDestoryJunk";
        // A short text with nothing of its group in it. A new constant with the value "TimeOut",
        // in whatever struct, would be the same message.
        static constexpr const char* TimeOut = "TimeOut";
        static constexpr const char* OnGetMaxCount = "OnGetMaxCount";
        static constexpr const char* OpenMiniGameStarter = "OpenMiniGameStarter";
        static constexpr const char* OpenMiniGameResult = "OpenMiniGameResult";
        static constexpr const char* OpenMiniGamePlay = "OpenMiniGamePlay";
    };

    // the pachinko board and the event pass
    struct Event {
        // Travels as "PachinkoGameStart", with neither On nor Open, so the opening and closing
        // texts do not mirror each other.
        static constexpr const char* OnOpenPachinkoGame = "PachinkoGameStart";
        // Travels as "OnClosePachinkoGame". The text "ClosePachinko" of OnReservationClose occurs
        // inside this one, inside OnForceClosePachinkoGame and inside Sound::OnClosePachinko, so
        // only a comparison of whole texts keeps the four apart.
        static constexpr const char* OnCloseUIPachinkoGame = "OnClosePachinkoGame";
        static constexpr const char* OnForceClosePachinkoGame = "OnForceClosePachinkoGame";
        static constexpr const char* OnActiveTouchText = "OnActiveTouchText";
        static constexpr const char* OnClickCancelClose = "OnClickCancelClose";
        static constexpr const char* OpenUIPopPachinko = "OpenUIPopPachinko";
        // The constant does not mention pachinko and the text, "ClosePachinko", does not mention a
        // reservation. Look up the value before matching a logged name to a constant.
        static constexpr const char* OnReservationClose = "ClosePachinko";
        static constexpr const char* ToggleDropType = "ToggleDropType";
        static constexpr const char* OnClickDropBall = "OnClickDropBall";
        static constexpr const char* OnPachinkoRewardSkill = "OnPachinkoRewardSkill";
        static constexpr const char* ChangeScrollReward = "ChangeScrollReward";
        static constexpr const char* OnEnterPachinkoBallRewardSlot = "OnEnterPachinkoBallRewardSlot";
        static constexpr const char* OnSetBalloonPos = "OnSetBalloonPos";
        static constexpr const char* PachinkoRefresh = "PachinkoRefresh";
        // This text and the two after it are in upper case with underscores. Comparison is
        // case-sensitive, so "CloseEventPass" would be a different name.
        static constexpr const char* CLOSE_EVENT_PASS = "CLOSE_EVENT_PASS";
        static constexpr const char* REFRESH_EVENT_LEFT_TIME = "REFRESH_EVENT_LEFT_TIME";
        static constexpr const char* PURCHASE_EVENT_PASS = "PURCHASE_EVENT_PASS";
    };

    // a story dialog or the pachinko board closing
    struct Sound {
        static constexpr const char* OnCloseStory = "OnCloseStory";
        // Event::OnCloseUIPachinkoGame has this text with Game added. Taking the constant from the
        // wrong group compiles and sends the other message.
        static constexpr const char* OnClosePachinko = "OnClosePachinko";
    };

    // the world-map screen
    struct WorldMap {
        static constexpr const char* OnManAppear = "OnManAppear";
        static constexpr const char* OnManMoveToNextPoint = "OnManMoveToNextPoint";
        // The first twenty characters are the text of OnManMoveToNextPoint; the eight of Complete
        // alone tell the two apart.
        static constexpr const char* OnManMoveToNextPointComplete = "OnManMoveToNextPointComplete";
        static constexpr const char* OnManDisappear = "OnManDisappear";
        static constexpr const char* OnRefreshChapterName = "OnRefreshChapterName";
    };

    // the gold-rush mode
    struct Rush {
        static constexpr const char* OnRefreshRushManagerSlot = "OnRefreshRushManagerSlot";
        static constexpr const char* DestoryRushJunk = "DestoryRushJunk";
        static constexpr const char* PlacementRushManager = "PlacementRushManager";
        static constexpr const char* OnRefreshRushJunkHp = "OnRefreshRushJunkHp";
        static constexpr const char* OpenPopRushManagerSelect = "OpenPopRushManagerSelect";
        static constexpr const char* SpawnRushManager = "SpawnRushManager";
        static constexpr const char* RemoveRushManager = "RemoveRushManager";
        static constexpr const char* OnStartGoldRushTimer = "OnStartGoldRushTimer";
        // The text of OnStartGoldRushTimer is this one plus Timer, so a handler for the start must
        // not match by prefix.
        static constexpr const char* OnStartGoldRush = "OnStartGoldRush";
        static constexpr const char* OnRefreshJunkCount = "OnRefreshJunkCount";
        // Seventeen characters with the first one. Trimming a received name before comparing would
        // leave sixteen, and this constant would then not match.
        static constexpr const char* OnRushScrapSpawn = " OnRushScrapSpawn";
        static constexpr const char* OnDropGoldHammer = "OnDropGoldHammer";
        static constexpr const char* OpenPopGoldRushResult = "OpenPopGoldRushResult";
        static constexpr const char* OnRefreshGoldRush = "OnRefreshGoldRush";
        static constexpr const char* OpenPopPurchaseRushCard = "OpenPopPurchaseRushCard";
        static constexpr const char* OnTryRushBurning = "OnTryRushBurning";
        // A constant added to the header needs a text that no struct here uses yet, since handlers
        // cannot tell equal texts apart.
        static constexpr const char* ReachMaxJunkLevel = "ReachMaxJunkLevel";
    };
};
