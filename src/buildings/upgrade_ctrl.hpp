#pragma once

#include "engine/component.hpp"

// The building models of a world. So far only the calls by which the areas that open later join
// them, which only count.
class UpgradeCtrl : public engine::Cloneable<UpgradeCtrl> {
  public:
    int initCrematoriumCount = 0;
    int initPortCount = 0;
    int initSubsidiaryCemeteryCount = 0;

    void InitCrematorium() { ++initCrematoriumCount; }
    void InitPort() { ++initPortCount; }
    void InitSubsidiaryCemetery() { ++initSubsidiaryCemeteryCount; }
};
