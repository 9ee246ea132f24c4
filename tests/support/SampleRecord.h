/*
 * Gives tests a small record and a nested child that go through the same copy, reset and JSON
 * calls as other records. Members start from their declared defaults, and Init returns the record
 * to them while its call counters carry on. WriteJson and ReadJson use the same key for each
 * member, so a new member needs a line in both, and one in Copy.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "userdata/DicInt.h"
#include "userdata/RecordCast.h"
#include "userdata/RecordJson.h"
#include "userdata/StringSet.h"
#include "userdata/UserData.h"

namespace testsupport {

// The values skip 1, so a kind's number differs from its position: Two is 2 but stands second.
enum class SampleKind { Zero = 0, Two = 2 };

// A nested record, written as its own object.
class SampleChild : public UserData::UserData {
public:
    int32_t hits = 0;

    // The leading :: is needed because inside the class plain UserData names the base class, not
    // the namespace.
    void Copy(const IUserData* other) override { *this = ::UserData::RecordCast<SampleChild>(other); }
    void Init() override { hits = 0; }
    void SetStartData() override {}
    void SetEmptyData() override { hits = 0; }
    void WriteJson(nlohmann::ordered_json& out, ::UserData::JsonTarget target) const override {
        ::UserData::RecordJson::Write(out, "hits", hits, target);
    }
    void ReadJson(const nlohmann::ordered_json& in) override { ::UserData::RecordJson::Read(in, "hits", hits); }
};

// A record with one member of every form the player's records use, counting its life-cycle calls.
class SampleRecord : public UserData::UserData {
public:
    int32_t level = 1;
    int64_t ts = 0;
    bool flag = false;
    std::string name = "new";
    std::optional<std::string> note;
    Tessary::BigNum money;
    SampleKind kind = SampleKind::Zero;
    ::UserData::StringSet seen;
    std::vector<int32_t> list;
    ::UserData::DicInt counts;
    std::shared_ptr<SampleChild> child;

    // These stay out of Copy and the JSON, so they count calls on this object alone.
    int inits = 0, starts = 0, loads = 0;

    void Copy(const IUserData* other) override {
        const auto& o = ::UserData::RecordCast<SampleRecord>(other);
        level = o.level, ts = o.ts, flag = o.flag, name = o.name, note = o.note, money = o.money, kind = o.kind;
        // Copying child copies the pointer: both records then share one SampleChild, and a change
        // to its hits shows in both.
        seen = o.seen, list = o.list, counts = o.counts, child = o.child;
    }
    void Init() override {
        // Counted before the reset, so the new total is handed to Fresh and survives the
        // assignment.
        ++inits;
        *this = Fresh(inits, starts, loads);
    }
    void SetStartData() override {
        ++starts;
        // Differs from the default of 1, so level tells a started record from one only
        // initialised.
        level = 10;
    }
    void SetEmptyData() override {}
    void OnLoaded() override { ++loads; }

    // An ordered_json object keeps insertion order, so the order of these calls sets the order of
    // the keys.
    void WriteJson(nlohmann::ordered_json& out, ::UserData::JsonTarget t) const override {
        namespace J = ::UserData::RecordJson;
        J::Write(out, "level", level, t);
        J::Write(out, "ts", ts, t);
        J::Write(out, "flag", flag, t);
        J::Write(out, "name", name, t);
        J::Write(out, "note", note, t);
        J::Write(out, "money", money, t);
        J::Write(out, "kind", kind, t);
        J::Write(out, "seen", seen, t);
        J::Write(out, "list", list, t);
        J::Write(out, "counts", counts, t);
        J::Write(out, "child", child, t);
    }
    void ReadJson(const nlohmann::ordered_json& in) override {
        namespace J = ::UserData::RecordJson;
        J::Read(in, "level", level);
        J::Read(in, "ts", ts);
        J::Read(in, "flag", flag);
        J::Read(in, "name", name);
        J::Read(in, "note", note);
        J::Read(in, "money", money);
        J::Read(in, "kind", kind);
        J::Read(in, "seen", seen);
        J::Read(in, "list", list);
        J::Read(in, "counts", counts);
        J::Read(in, "child", child);
    }

private:
    // Builds a default record carrying the given counts; with level 10 and inits 1, Init leaves
    // level 1 and inits 2.
    static SampleRecord Fresh(int inits, int starts, int loads) {
        SampleRecord r;
        r.inits = inits, r.starts = starts, r.loads = loads;
        return r;
    }
};

}  // namespace testsupport
