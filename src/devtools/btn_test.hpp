#pragma once

#include "engine/component.hpp"
#include "engine/content_methods.hpp"
#include "engine/object.hpp"

// Test buttons a scene binds: each selects one building, as a tap on it does, so the upgrade
// control opens its upgrade panel.
class btnTest : public engine::Cloneable<btnTest> {
  public:
    template <class M>
    static void Methods(M& m) {
        m("SendSelectBuildingParking", &btnTest::SendSelectBuildingParking);
        m("SendSelectBuildingHall", &btnTest::SendSelectBuildingHall);
        m("SendSelectBuildingFarewell", &btnTest::SendSelectBuildingFarewell);
        m("SendSelectBuildingEmbalming", &btnTest::SendSelectBuildingEmbalming);
        m("SendSelectBuildingCemetery", &btnTest::SendSelectBuildingCemetery);
    }
    static void RegisterType();

    void SendSelectBuildingParking();    // building 10
    void SendSelectBuildingHall();       // 11
    void SendSelectBuildingFarewell();   // 12
    void SendSelectBuildingEmbalming();  // 13
    void SendSelectBuildingCemetery();   // 14
};
