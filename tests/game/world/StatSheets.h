/*
 * Holds the game tables as comma-separated text, one constant per sheet. The first line of a sheet
 * names the columns, the second gives their types, and the first cell of a later line is the row's
 * key. A cell that holds a list with commas is quoted, and empty cells still need their comma, or
 * the values after them shift into the wrong column. Sheets point at each other by key: factories
 * at worlds, worlds at junk, managers at skills and pets at managers. Renaming a key or changing a
 * number therefore also touches the tests that work with it.
 */
#pragma once

#include <string>

// A small world for the stat formulas: one main world and one gold mine, a factory of each kind, a few managers,
// skills, pets and one research per research stat. Values are picked so that results can be worked out by hand.
namespace testsupport::stats {

// Single tuning numbers, with the valueStr column left empty throughout. RUSH_GOLD_ATK of 100 is
// the base attack that the rush tests expect, and DISMANTLE_TOUCH_ATKRATE of 0.5 fits the touch
// attack of 50 they read beside it. Changing either one breaks those expectations.
inline constexpr const char* DEFINE =
    "DB_FIELD_NAMES,value,valueStr\n"
    "DB_FIELD_TYPES,float,string\n"
    "DISMANTLE_TOUCH_ATK,10,\n"
    "DISMANTLE_TOUCH_ATKRATE,0.5,\n"
    "CRITICAL_DMGRATE,2,\n"
    "BURNING_EFFECT_RATE,1.5,\n"
    "BURNING_TIME_RATE,0.5,\n"
    "ADS_BOOSTER_PROFITRATE,2,\n"
    "ADS_BOOSTER_MAXTIME,3600,\n"
    "ADS_BOOSTER_TIME,1800,\n"
    "RUSH_GOLD_ATK,100,\n"
    "RESEARCH_TIME_RARE,0.1,\n"
    "RESEARCH_TIME_EPIC,0.2,\n"
    "RESEARCH_TIME_LEGEND,0.3,\n"
    "RESEARCH_TIME_LEVEL,0.05,\n"
    "RESEARCH_TIME_MAX,0.4,\n"
    "RESEARCH_INSTANT_10M,2.7,\n"
    "RESEARCH_INSTANT_1H,1.5,\n"
    "RESEARCH_INSTANT_1DAY,0.5,\n"
    "RESEARCH_INSTANT_ETC,3,\n"
    "BIGSALE_PROFIT_RATE,3,\n";

// The profits column is typed as a string although both rows hold plain numbers, 1 and 1.5. Keep
// the type line in step with the cells when adding a row.
inline constexpr const char* PROFIT_LV =
    "DB_FIELD_NAMES,profitLevel,profits,require\n"
    "DB_FIELD_TYPES,int,string,int\n"
    "ProfitLv_1,1,1,10\n"
    "ProfitLv_2,2,1.5,40\n";

// Each step has two pairs of level and rate, A and B, and the factory sheet's evLvUpType column
// holds typeA or typeB. F_Sale is the one typeB factory there. The levels differ between the
// pairs, 10 against 15 in the first step and 25 against 40 in the second, while the rates are
// equal, so a mix-up shows in the level at which a value jumps.
inline constexpr const char* EVOLUTION =
    "DB_FIELD_NAMES,evLv,reqLvA,evRateA,reqLvB,evRateB\n"
    "DB_FIELD_TYPES,int,int,float,int,float\n"
    "FactoryEvolution_0,0,10,2,15,2\n"
    "FactoryEvolution_1,1,25,3,40,3\n";

// Both worlds share the same junk numbers: junkHP 10, junkHPMultiple 2 and junkHPMaxCount 3. They
// differ in world type and chapter key, so a difference between their results cannot come from the
// junk columns. Factories refer to the keys W_1 and W_E and repeat the world type in a column of
// their own, which has to agree with the row here.
inline constexpr const char* WORLD =
    "DB_FIELD_NAMES,worldType,chapterKey,level,worldNo,worldNameKey,questRequireCount,questSlot,rewardKeyMiniGame,rewardAmountMiniGame,bgMiniGame,rewardKeyWorldEnter_1,rewardAmountWorldEnter_1,rewardKeyWorldEnter_2,rewardAmountWorldEnter_2,stroyGroup,truckSpineKey,packageSprite,junkHP,junkHPMultiple,junkHPMaxCount,junkKeys,bossJunkKeys\n"
    "DB_FIELD_TYPES,enum_WorldType,string,int,int,string,int,int,string,int,string,string,int,string,int,string,string,string,float,float,int,list_string,list_string\n"
    "W_1,Main,Chapter_1,1,1,,0,0,,0,,,0,,0,,,,10,2,3,J_1,\n"
    "W_E,GoldMine,Chapter_E,1,1,,0,0,,0,,,0,,0,,,,10,2,3,J_1,\n";

// The two rows are equal except for hpRate, 1.5 against 0.01. Neither world lists J_Tiny in
// junkKeys, so a test that wants it has to name it itself.
inline constexpr const char* JUNK =
    "DB_FIELD_NAMES,spineKey,scaleRate,hpRate,fxHit,scrapDropTotalHit,scrapDropPerHit,scrapDropPerDeath,scrapDropList\n"
    "DB_FIELD_TYPES,string,float,float,string,int,int,int,list_string\n"
    "J_1,,1,1.5,,5,1,3,\n"
    "J_Tiny,,1,0.01,,5,1,3,\n";

// Kinds, values and delays; the factories of the two worlds in table order.
inline constexpr const char* FACTORY =
    "DB_FIELD_NAMES,order,worldKey,worldType,prefabName,factoryType,spriteTypeIcon,manufactureType,bgSpriteName,valueDefault,valueIncrease,evLvUpType,timeDefault,timeDecrease,timeMin,upCostDefault,upCostMultiple,reqAutoLvs,managerSlotCosts,buyCost,staffKey,staffSlotCosts,produceScrapCount,productType\n"
    "DB_FIELD_TYPES,int,string,enum_WorldType,string,enum_FactoryType,string,enum_ManufactureType,string,string,float,enum_FacEvLvUpType,float,float,float,string,float,list_int,list_string,string,string,list_string,int,enum_ProductType\n"
    "F_Dig,1,W_1,Main,,Dismantle,,None,,100,2,typeA,0,1,5,10,2,\"1,3\",\"0,100\",,,,0,\n"
    "F_Make,2,W_1,Main,,Produce,,None,,10,2,typeA,8,2,3,10,2,1,0,,,,0,\n"
    "F_Laser,3,W_1,Main,,Manufacture,,Laser,,50,2,typeA,4,2,1,10,2,1,0,,,\"0,1000,2000\",0,\n"
    "F_Hammer,4,W_1,Main,,Manufacture,,Hammer,,50,2,typeA,4,2,1,10,2,1,0,,,,0,\n"
    "F_Flat,6,W_1,Main,,Manufacture,,None,,50,2,typeA,4,2,1,10,1,1,0,,,,0,\n"
    "F_Cheap,7,W_1,Main,,Manufacture,,None,,50,2,typeA,4,2,1,0.1,2,1,0,,,,0,\n"
    "F_Sale,5,W_1,Main,,Sale,,None,,1000,2,typeB,10,2,3,10,2,1,0,,,,0,\n"
    "F_EDig,1,W_E,GoldMine,,Dismantle,,None,,100,2,typeA,0,1,0,10,2,1,0,,,\"0,1000,2000\",0,\n"
    "F_EMake,2,W_E,GoldMine,,Produce,,None,,10,2,typeA,6,1,1,10,2,1,0,,,,0,\n"
    "F_Balls,3,W_E,GoldMine,,Pachinko,,None,,20,2,typeA,5,1,1,10,2,1,0,,,,0,\n";

inline constexpr const char* STAT =
    "DB_FIELD_NAMES,localizeKey,stat,mainSpriteName,spriteGoldMine,spriteGalaxy,spriteDiamondMine,unit,statCalcType\n"
    "DB_FIELD_TYPES,string,enum_STAT,string,string,string,string,string,enum_StatCalcType\n"
    "S_M_Atk,,M_Atk,,,,,,Mul\n"
    "S_M_Crit,,M_Crit,,,,,,Sum\n"
    "S_M_AtkSpd,,M_AtkSpd,,,,,,Mul\n"
    "S_M_UpgradePower,,M_UpgradePower,,,,,,Mul\n"
    "S_M_SaleCapacity,,M_SaleCapacity,,,,,,Mul\n"
    "S_M_Pick,,M_PachinkoPickAxeProfit,,,,,,Mul\n"
    "S_MS_Atk,,MS_Atk,,,,,,IncMul\n"
    "S_MS_Crit,,MS_Crit,,,,,,Sum\n"
    "S_MS_CritDmg,,MS_CritDmg,,,,,,IncMul\n"
    "S_MS_AtkSpd,,MS_AtkSpd,,,,,,DecMul\n"
    "S_MS_UpgradePower,,MS_UpgradePower,,,,,,IncMul\n"
    "S_MS_SaleCapacity,,MS_SaleCapacity,,,,,,IncMul\n"
    "S_MS_UpgradeDelay,,MS_UpgradeDelay,,,,,,DecMul\n"
    "S_MS_SaleDelay,,MS_SaleDelay,,,,,,DecMul\n"
    "S_MS_LvUpCost,,MS_LvUpCost,,,,,,DecMul\n"
    "S_MS_BigDealRate,,MS_BigDealRate,,,,,,Sum\n"
    "S_MS_BigDealProfit,,MS_BigDealProfit,,,,,,IncMul\n"
    "S_MS_PickAxeProfit,,MS_PickAxeProfit,,,,,,IncMul\n"
    "S_MS_PickAxeDelay,,MS_PickAxeDelay,,,,,,DecMul\n"
    "S_MS_GoldBall,,MS_PachinkoGoldBall,,,,,,Sum\n"
    "S_MS_RainbowBall,,MS_PachinkoRainbowBall,,,,,,Sum\n"
    "S_MS_X3,,MS_PachinkoMultiBall_x3,,,,,,Sum\n"
    "S_MS_X5,,MS_PachinkoMultiBall_x5,,,,,,Sum\n";

// The skillTarget column decides who benefits: the manager itself, a group of managers, or a kind
// of factory. Sk_SelfAtk has two entries in reqManagerLvs, 1 and 5, and is the one skill with a
// valueIncrease, so it can show growth. Sk_Late lists 10 alone and has a large value of 5, so
// counting it for a manager of low level would stand out in the result.
inline constexpr const char* SKILLS =
    "DB_FIELD_NAMES,iconName,nameKey,skillTarget,targetLocalizeKey,stat,value,valueIncrease,reqManagerLvs\n"
    "DB_FIELD_TYPES,string,string,enum_SkillTarget,string,enum_STAT,float,float,list_int\n"
    "Sk_SelfAtk,,,Self,,MS_Atk,0.5,0.5,\"1,5\"\n"
    "Sk_GroupCrit,,,AllDismantleManagers,,MS_Crit,0.02,0,1\n"
    "Sk_GroupDmg,,,AllDismantleManagers,,MS_CritDmg,0.5,0,1\n"
    "Sk_Late,,,Self,,MS_Atk,5,0,10\n"
    "Sk_Laser,,,Laser,,MS_UpgradePower,0.5,0,1\n"
    "Sk_Hammer,,,Hammer,,MS_UpgradePower,0.25,0,1\n"
    "Sk_Manu,,,Manufacture,,MS_UpgradeDelay,0.2,0,1\n"
    "Sk_SelfPow,,,Self,,MS_UpgradePower,1,0,1\n"
    "Sk_Deal,,,Sale,,MS_BigDealRate,0.1,0,1\n"
    "Sk_Profit,,,Sale,,MS_BigDealProfit,0.5,0,1\n"
    "Sk_SaleDelay,,,Sale,,MS_SaleDelay,0.2,0,1\n"
    "Sk_Cost,,,Self,,MS_LvUpCost,0.5,0,1\n"
    "Sk_Pick,,,Pachinko,,MS_PickAxeProfit,1,0,1\n"
    "Sk_Ball,,,Pachinko,,MS_PachinkoGoldBall,0.25,0,1\n";


// The columns statMain, statSub and statThird name the stats a manager brings, each followed by
// its starting value; statMain alone also has an increase. Man_Dig and Man_Dig2 both carry
// Sk_GroupCrit, which allows a test of the same group skill coming from two managers. Man_Event
// and Man_Ball belong to the gold mine, the others to the main world. The petKey cells are empty,
// so the link to a pet is found in the pet sheet.
inline constexpr const char* MANAGERS =
    "DB_FIELD_NAMES,grade,petKey,factoryType,worldType,managerGrade,nameKey,jobKey,statMain,statMainDefault,statMainInc,statSub,statSubDefault,statThird,statThirdDefault,skillKey1,skillKey2,skillKey3,spineKey,spritePicture,spriteFrame,spriteInnerFrame,spriteTypeIcon,storyGroupKey,rewardKey,dialogues\n"
    "DB_FIELD_TYPES,int,string,enum_FactoryType,enum_WorldType,enum_ManagerGrade,string,string,enum_STAT,double,double,enum_STAT,double,enum_STAT,double,string,string,string,string,string,string,string,string,string,string,list_string\n"
    "Man_Dig,1,,Dismantle,Main,Rare,,,M_Atk,2,1.5,M_Crit,0.05,M_AtkSpd,2,Sk_SelfAtk,Sk_GroupCrit,Sk_GroupDmg,,,,,,,,\n"
    "Man_Dig2,1,,Dismantle,Main,Rare,,,M_Atk,3,1,M_Crit,0.1,M_AtkSpd,1,Sk_Late,Sk_GroupCrit,,,,,,,,,\n"
    "Man_Make,2,,Manufacture,Main,Epic,,,M_UpgradePower,2,2,M_Crit,0,M_AtkSpd,1,Sk_Laser,Sk_Hammer,Sk_Manu,,,,,,,,\n"
    "Man_Make2,1,,Manufacture,Main,Rare,,,M_UpgradePower,3,1,M_Crit,0,M_AtkSpd,1,Sk_SelfPow,,,,,,,,,,\n"
    "Man_Sale,3,,Sale,Main,Legend,,,M_SaleCapacity,4,1,M_Crit,0.2,M_AtkSpd,1,Sk_Deal,Sk_Profit,Sk_SaleDelay,,,,,,,,\n"
    "Man_Cost,1,,Sale,Main,Rare,,,M_SaleCapacity,1,1,M_Crit,0,M_AtkSpd,1,Sk_Cost,,,,,,,,,,\n"
    "Man_Event,1,,Dismantle,GoldMine,Rare,,,M_Atk,2,1,M_Crit,0.1,M_AtkSpd,1,Sk_SelfAtk,,,,,,,,,,\n"
    "Man_Ball,1,,Pachinko,GoldMine,Rare,,,M_PachinkoPickAxeProfit,3,1,M_Crit,0,M_AtkSpd,1,Sk_Pick,Sk_Ball,,,,,,,,,\n";

// The managerKey column ties a pet to its manager, and the factoryType here matches that
// manager's. The main values 1.5, 2 and 3 differ, so a result shows which pet was counted.
inline constexpr const char* PET =
    "DB_FIELD_NAMES,grade,managerKey,factoryType,petGrade,nameKey,subNameKey,statMain,statMainDefault,statMainInc,rewardKey,spineKey,spritePicture,spriteFrame,spriteInnerFrame,spriteTypeIcon,storyGroupKey\n"
    "DB_FIELD_TYPES,int,string,enum_FactoryType,enum_ManagerGrade,string,string,enum_STAT,double,double,string,string,string,string,string,string,string\n"
    "Pet_D,1,Man_Dig,Dismantle,,,,P_Atk,1.5,2,,,,,,,\n"
    "Pet_D2,1,Man_Dig2,Dismantle,,,,P_Atk,2,1,,,,,,,\n"
    "Pet_S,1,Man_Sale,Sale,,,,P_SaleCapacity,3,1,,,,,,,\n";


// Every global research stat once, plus the per-factory ones of the dismantle line.
inline constexpr const char* RESEARCH =
    "DB_FIELD_NAMES,nameKey,descKey,LabTarget,stat,statCalcType,spriteName,researchType,researchTypeIcon,maxLv,effectVal,effectIncVal,costVal,costIncVal,costMaxVal,unlockLv,unlockResearchs,times\n"
    "DB_FIELD_TYPES,string,string,enum_LabTarget,enum_STAT,enum_StatCalcType,string,enum_ResearchType,string,int,float,float,int,int,int,int,list_string,list_int\n"
    "R_Atk,Lo_Research_Dismantle_1_Name,,Dismantle,R_FactoryATK,IncMul,,Dismantle,,10,0.2,1,10,5,30,0,\"R_Junk,Research_Dismantle_3\",\"60,120\"\n"
    "R_Junk,,,Dismantle,R_ReduceJunkHp,DecMul,,Dismantle,,10,0.5,0,0,0,0,1,,60\n"
    "R_Cost,,,Dismantle,R_LvUpCost,DecMul,,Dismantle,,10,0.5,0,0,0,0,0,,60\n"
    "Research_Dismantle_3,,,Dismantle,R_Burning_Rate,Sum,,Dismantle,,10,0.25,0.25,0,0,0,0,,60\n"
    "Research_Dismantle_4,,,Dismantle,R_Burning_IncTime,Sum,,Dismantle,,10,5,1,0,0,0,0,,60\n"
    "R_Pow,,,Manufacture,R_UpgradePower,IncMul,,Manufacture,,10,0.5,0,0,0,0,0,,60\n"
    "R_Slot2,,,Manufacture,R_ReduceSlotCost_Staff_2,DecMul,,Manufacture,,10,0.5,0,0,0,0,0,,60\n"
    "R_Slot3,,,Manufacture,R_ReduceSlotCost_Staff_3,DecMul,,Manufacture,,10,0.25,0,0,0,0,0,,60\n"
    "R_Cap,,,Sale,R_SaleCapacity,IncMul,,Sale,,10,0.5,0,0,0,0,0,,60\n"
    "R_Deal,,,Sale,R_BigDealRate,Sum,,Sale,,10,0.05,0,0,0,0,0,,60\n"
    "R_Profit,,,Sale,R_BigDealProfit,IncMul,,Sale,,10,0.5,0,0,0,0,0,,60\n"
    "R_Crit,,,Dismantle,R_Crit,Sum,,Dismantle,,10,0.03,0,0,0,0,0,,60\n"
    "R_CritDmg,,,Dismantle,R_CritDmg,IncMul,,Dismantle,,10,1,0,0,0,0,0,,60\n"
    "R_AtkSpd,,,Dismantle,R_AtkSpd,IncMul,,Dismantle,,10,1,0,0,0,0,0,,60\n"
    "R_Delay,,,Lab,R_ReduceResearchDelay,DecMul,,Utility,,10,0.1,0,0,0,0,0,,60\n"
    "R_ResCost,,,Lab,R_ReduceResearchCost,DecMul,,Utility,,10,0.1,0,0,0,0,0,,60\n"
    "R_Point,,,Lab,R_ResearhPointProfit,IncMul,,Utility,,10,0.1,0,0,0,0,0,,60\n"
    "R_Storage,,,Lab,R_ResearhPointStorageUp,IncMul,,Utility,,10,0.1,0,0,0,0,0,,60\n"
    "R_Boost,,,Booster,R_BoosterEffectUp,IncMul,,Utility,,10,0.5,0,0,0,0,0,,60\n"
    "R_BoostTime,,,Booster,R_BoosterMaxTimeUp,IncMul,,Utility,,10,0.25,0,0,0,0,0,,60\n"
    "R_Gem,,,Quest,R_QuestRewardIncreaseGem,Sum,,Utility,,10,1,0,0,0,0,0,,60\n"
    "R_Hammer,,,Quest,R_QuestRewardIncreaseHammer,Sum,,Utility,,10,1,0,0,0,0,0,,60\n";

}  // namespace testsupport::stats
