#pragma once

// The HUD's follow-up bundle offers, asked for once the daily login or the offline offer has
// closed. The world scene's controller, which holds the ads and the shop above every other
// folder, sets how they run; outside a world scene nothing follows.
class FollowUpOffers {
  public:
    static void Show() {
        if (show_) show_();
    }
    static void SetRunner(void (*show)()) { show_ = show; }

  private:
    static inline void (*show_)() = nullptr;
};
