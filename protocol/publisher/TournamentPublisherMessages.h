#pragma once

#include <string>

// What the client reads from the tournament publisher's pushes beyond the
// plain fields.
namespace TournamentPublisherMessages {

// The tracking id a push echoes in player_metadata: the string member
// "clientTrackingID" of a JSON object; empty for any other text.
std::string TrackingIdFromPlayerMetadata(const std::string& playerMetadata);

// The player_metadata a container request carries for a tracking id: the JSON
// object {"clientTrackingID": id}; empty (field left out) for an empty id.
std::string PlayerMetadataForTrackingId(const std::string& trackingId);

} // namespace TournamentPublisherMessages
