/*
 * Reads mission saves from JSON text, changes them and writes them back, comparing the result with
 * the expected text character by character, so field order, entry order and state spelling are all
 * part of what is checked. Read turns valid text into a save for the first two tests; the third
 * calls FromText itself, since it needs the error. Each test builds its own saves and shares
 * nothing with the others.
 */
#include <gtest/gtest.h>

#include <string>

#include "progression/mission_save.hpp"

namespace {

using State = MissionState;

// EXPECT_TRUE lets the test go on, so a failed read yields an empty save instead of dereferencing
// an empty optional; the reader's error is printed with the failure.
MissionSaveData Read(const std::string& text) {
    std::string error;
    std::optional<MissionSaveData> save = MissionSaveData::FromText(text, error);
    EXPECT_TRUE(save) << error;
    return save.value_or(MissionSaveData{});
}

TEST(MissionSave, TextIsTheSameAfterReadThenWrite) {
    const std::string texts[] = {
        R"({"batchMissionSaves":[],"missionSaves":[]})",
        R"({"batchMissionSaves":[{"missionID":1,"progressValue":0,"missionStateStr":"HasGotRewards"},)"
        R"({"missionID":2,"progressValue":0,"missionStateStr":"NotUnLock"}],)"
        R"("missionSaves":[{"missionID":11,"progressValue":-3,"missionStateStr":"HasAccepedButNoFinish"},)"
        R"({"missionID":12,"progressValue":2147483647,"missionStateStr":"HasFinishedButNoGetRewards"},)"
        R"({"missionID":13,"progressValue":0,"missionStateStr":"NotAccept"}]})",
        // A duplicate id stays in the text; the later entry is the one found.
        R"({"batchMissionSaves":[],"missionSaves":[{"missionID":5,"progressValue":1,"missionStateStr":"NotUnLock"},)"
        R"({"missionID":5,"progressValue":9,"missionStateStr":"HasGotRewards"}]})",
    };
    for (const std::string& text : texts) {
        MissionSaveData save = Read(text);
        EXPECT_EQ(save.ToText(), text);
    }
    MissionSaveData duplicate = Read(texts[2]);
    EXPECT_EQ(duplicate.GetMissionSave(5, State::NotUnLock).progressValue, 9);
}

// Changes through the lookups reach the text; entries added after reading are written after the
// read ones; clearing drops the missions and keeps the batches.
TEST(MissionSave, ChangesAndNewEntriesReachTheTextAndClearingKeepsTheBatches) {
    MissionSaveData save = Read(
        R"({"batchMissionSaves":[{"missionID":1,"progressValue":0,"missionStateStr":"NotUnLock"}],)"
        R"("missionSaves":[{"missionID":11,"progressValue":2,"missionStateStr":"HasAccepedButNoFinish"}]})");
    // Ids 11 and 1 were read and are changed in place, while 12 and 2 are new and go to the end of
    // their own list.
    save.SaveMission(11, 7, State::HasFinishedButNoGetRewards);
    save.SaveMission(12, 3, State::NotUnLock);
    save.SaveBatchMission(1, State::HasGotRewards);
    save.SaveBatchMission(2, State::NotUnLock);
    // Looking up an unknown id adds it with the given state and progress 0, so this check alone
    // puts 13 into the text below.
    EXPECT_EQ(save.GetMissionSave(13, State::NotAccept).m_missionState, State::NotAccept);
    EXPECT_EQ(
        save.ToText(),
        R"({"batchMissionSaves":[{"missionID":1,"progressValue":0,"missionStateStr":"HasGotRewards"},)"
        R"({"missionID":2,"progressValue":0,"missionStateStr":"NotUnLock"}],)"
        R"("missionSaves":[{"missionID":11,"progressValue":7,"missionStateStr":"HasFinishedButNoGetRewards"},)"
        R"({"missionID":12,"progressValue":3,"missionStateStr":"NotUnLock"},)"
        R"({"missionID":13,"progressValue":0,"missionStateStr":"NotAccept"}]})");

    EXPECT_FALSE(save.IsEmpty());
    save.ClearMissionData();
    // Two batch entries are still there, so IsEmpty looks at the missions alone.
    EXPECT_TRUE(save.IsEmpty());
    EXPECT_EQ(
        save.ToText(),
        R"({"batchMissionSaves":[{"missionID":1,"progressValue":0,"missionStateStr":"HasGotRewards"},)"
        R"({"missionID":2,"progressValue":0,"missionStateStr":"NotUnLock"}],"missionSaves":[]})");
    save.SaveMission(11, 1, State::NotUnLock);  // the lookup starts again from nothing
    EXPECT_EQ(save.missionSaves.size(), 1u);
}

TEST(MissionSave, UnreadableTextsAreRefusedWithTheReason) {
    // The reason is a fragment the error must contain, not the whole message. The cases are a text
    // cut off inside a list, a wrong value type, an unknown state, an empty state, and valid JSON
    // whose root is an array.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {R"({"batchMissionSaves":[],"missionSaves":[)", "line"},
        {R"({"batchMissionSaves":[],"missionSaves":[{"missionID":"x"}]})", "missionID"},
        {R"({"batchMissionSaves":[],"missionSaves":[{"missionID":3,"missionStateStr":"Done"}]})",
         "'Done'"},
        {R"({"batchMissionSaves":[{"missionID":3,"missionStateStr":""}],"missionSaves":[]})",
         "missionStateStr"},
        {R"([1,2])", "object"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(MissionSaveData::FromText(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
}

}  // namespace
