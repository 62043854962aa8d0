#include "protocol/channel/MissionMessages.h"

#include "channel/mission_identifier.pb.h"

namespace MissionMessages {

SMissionId ReadMissionIdentifier(const gen::MissionIdentifier& identifier)
{
    SMissionId id;
    if (identifier.has_type())
        id.type = static_cast<int>(identifier.type());
    if (identifier.has_group_tag())
        id.groupTag = identifier.group_tag();
    if (identifier.has_mission_code())
        id.missionCode = identifier.mission_code();
    if (identifier.has_segment_id())
        id.segmentId = identifier.segment_id();
    if (identifier.has_basket_mission_id())
        id.basketMissionId = identifier.basket_mission_id();
    return id;
}

void FillMissionIdentifier(gen::MissionIdentifier& identifier, const SMissionId& id)
{
    if (!id.type || !gen::TablePromoType_IsValid(*id.type))
        return;
    const auto type = static_cast<gen::TablePromoType>(*id.type);
    identifier.set_type(type);
    switch (type) {
    case gen::TP_GROUP_MISSION:
        identifier.set_group_tag(id.groupTag);
        break;
    case gen::TP_MISSION:
        if (id.missionCode)
            identifier.set_mission_code(*id.missionCode);
        break;
    case gen::TP_WEB_MISSION:
        if (id.segmentId)
            identifier.set_segment_id(*id.segmentId);
        break;
    case gen::TP_BASKET_MISSION:
        if (id.basketMissionId)
            identifier.set_basket_mission_id(*id.basketMissionId);
        break;
    default:
        break;
    }
}

bool SameMission(const SMissionId& a, const SMissionId& b)
{
    if (!a.type || !b.type || *a.type != *b.type)
        return false;
    switch (*a.type) {
    case gen::TP_GROUP_MISSION:
        return a.groupTag == b.groupTag;
    case gen::TP_MISSION:
        return a.missionCode == b.missionCode;
    case gen::TP_WEB_MISSION:
        return a.segmentId == b.segmentId;
    case gen::TP_BASKET_MISSION:
        return a.basketMissionId == b.basketMissionId;
    default:
        return false;
    }
}

} // namespace MissionMessages
