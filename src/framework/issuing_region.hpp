#pragma once

#include "framework/process_static.hpp"

enum class IssuingRegionType { CHINA = 0, OVERSEAS = 1 };

// The issuing region, shown and flipped only by the debug panel.
class IssuingRegion {
  public:
    static inline ProcessStatic<IssuingRegionType> issuingRegion = IssuingRegionType::OVERSEAS;
};
