#pragma once

#include <string>

namespace com::corvalde::poker::protocols::generated {
class FreeBlind;
class MysteryBountyPrizeTier;
class GrantedRewardDetails;
class PrizeItem;
class KalviraMysteryBountyInfo;
class KalviraMysteryBountyWinner;
} // namespace com::corvalde::poker::protocols::generated

struct SFreeBlindsData;
struct SMysteryBountyPrizeData;
struct SMissionUIRewardData;
struct SPrizeItem;
struct SKalviraMysteryBountyInfo;
struct SKalviraMysteryBountyWinner;

// Copies received messages that several parts of the client read into the
// client's own records. A field absent from the message leaves the record's
// field as it was; vectors are appended to. Stateless; the caller guards the
// record.
class CProtoShareParser {
public:
    static void ParseFreeBlind(SFreeBlindsData& data,
                               const com::corvalde::poker::protocols::generated::FreeBlind& message);
    static void ParseMysteryBountyPrize(SMysteryBountyPrizeData& data,
                                        const com::corvalde::poker::protocols::generated::MysteryBountyPrizeTier& message);
    // False (record untouched) when the message names no reward type.
    static bool ParseGrantedRewards(SMissionUIRewardData& data,
                                    const com::corvalde::poker::protocols::generated::GrantedRewardDetails& message,
                                    const std::string& defaultCurrency, const std::string& pointsNameKind0,
                                    const std::string& pointsNameKind2);
    static void ParseKMBPrize(const com::corvalde::poker::protocols::generated::PrizeItem& message, SPrizeItem& prize);
    static void ParseKMBInfo(const com::corvalde::poker::protocols::generated::KalviraMysteryBountyInfo& message,
                             SKalviraMysteryBountyInfo& info);
    static void ParseKMBWinner(const com::corvalde::poker::protocols::generated::KalviraMysteryBountyWinner& message,
                               SKalviraMysteryBountyWinner& winner);
    // Client widget container type of a protocol WidgetContainerType; -1 for none.
    static int DecodeWidgetContainerType(int iProtocolType);
};
