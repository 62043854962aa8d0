#pragma once

#include <cstdint>
#include <optional>
#include <string>

// How the client names a mission of any kind through a MissionIdentifier:
// the type picks the one key field that counts.
namespace com::corvalde::poker::protocols::generated {
class MissionIdentifier;
} // namespace com::corvalde::poker::protocols::generated

namespace MissionMessages {

namespace gen = ::com::corvalde::poker::protocols::generated;

// The client's copy of an identifier; an absent number is std::nullopt, an
// absent tag the empty text, an absent type std::nullopt.
struct SMissionId {
    std::optional<int> type;
    std::string groupTag;
    std::optional<std::int64_t> missionCode;
    std::optional<std::int32_t> segmentId;
    std::optional<std::int64_t> basketMissionId;
};

// Takes each key field only when present; group_of_groups_id is ignored.
SMissionId ReadMissionIdentifier(const gen::MissionIdentifier& identifier);

// Sets type and only the key field of that type (type alone for a group of
// groups); never group_of_groups_id. A type the enumeration lacks sets nothing.
void FillMissionIdentifier(gen::MissionIdentifier& identifier, const SMissionId& id);

// Same type and same key for that type; a group of groups, or an id without a
// type, matches nothing.
bool SameMission(const SMissionId& a, const SMissionId& b);

} // namespace MissionMessages
