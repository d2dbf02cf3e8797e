#pragma once

enum class IssuingRegionType { CHINA = 0, OVERSEAS = 1 };

// The issuing region, shown and flipped only by the debug panel.
class IssuingRegion {
  public:
    static inline IssuingRegionType issuingRegion = IssuingRegionType::OVERSEAS;
};
