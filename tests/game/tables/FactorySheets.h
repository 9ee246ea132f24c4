#pragma once

// Small factory sheets shared by the table tests.
namespace testsupport {

// Only the columns these rules read carry values; the rest stay empty.
inline constexpr const char* FACTORY_SHEET =
    "DB_FIELD_NAMES,order,worldKey,worldType,prefabName,factoryType,spriteTypeIcon,manufactureType,bgSpriteName,"
    "valueDefault,valueIncrease,evLvUpType,timeDefault,timeDecrease,timeMin,upCostDefault,upCostMultiple,reqAutoLvs,"
    "managerSlotCosts,buyCost,staffKey,staffSlotCosts,produceScrapCount,productType\n"
    "DB_FIELD_TYPES,int,string,enum_WorldType,string,enum_FactoryType,string,enum_ManufactureType,string,string,float,"
    "enum_FacEvLvUpType,float,float,float,string,float,list_int,list_string,string,string,list_string,int,"
    "enum_ProductType\n"
    "F_Hammer,1,W_1,Main,,Manufacture,,Hammer,,1.5a,1.1,typeA,3,1,1,100,2,\"1,5,10\",\"0,1.5a,20b\",2a,Staff_Hammer,"
    "\"0,0,1000\",0,\n"
    "F_Sale,2,W_1,Main,,Sale,,None,,50,1.1,typeB,10,1,1,25,1.5,,-1,0,,-1,0,\n"
    "F_Bare,3,W_1,Main,,None,,None,,0,1,typeA,0,1,1,0,1,,,0,,,0,\n"
    "F_Dig,4,W_1,Main,,Dismantle,,None,,10,1,typeB,0,1,1,10,1,,0,0,,-1,0,\n"
    "F_Laser,5,W_1,Main,,Manufacture,,Laser,,10,1,typeA,3,1,1,10,1,,0,0,Staff_Laser,0,0,\n"
    "F_Balls,6,W_1,GoldMine,,Pachinko,,None,,10,1,typeB,3,1,1,10,1,,0,0,,-1,0,\n";

}  // namespace testsupport
