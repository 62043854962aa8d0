// Visual extras of the table: promotional avatar animations, a tournament's
// animated moments and throwables.
#include "table/TableWindow/CMainTableWindow.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "notifications/TableMessages/TableAnimationNotifications.h"
#include "table/TableWindow/TableWindowHelpers.h"

#include "channel/animatedmoments/animated_moments_event.pb.h"
#include "channel/avatarsandemoji/play_table_animation_event.pb.h"
#include "channel/playertrophies/play_trowable_event.pb.h"

namespace gen = ::com::corvalde::poker::protocols::generated;
using TableWindowHelpers::NewCommand;

CMainTableWindow::TNotificationPtr CMainTableWindow::TabelPlayTableAnimationEvent(TMessagePtr message)
{
    auto command =
        NewCommand<CPromoAvatarTableAnimationNotification>(TableAnimationIds::PromoAvatarTableAnimation);
    const auto* event = ProtoMessageAs<gen::PlayTableAnimationEvent>(message);
    if (!event)
        return command;
    TSeatsTableAnimation seats;
    for (const gen::PlayTableAnimation& animation : event->play_table_animations()) {
        if (!animation.has_animation_type())
            continue;
        for (int seat : animation.seat_indexes())
            seats[seat] = static_cast<int>(animation.animation_type());
    }
    command->SetSeatsTableAnimation(seats);
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TableHandleAnimatedMomentsEvent(TMessagePtr message)
{
    const PokerConfig* config = HelpersConfig();
    const bool bubble = config && config->GetValueAsBool("animated.moments.bubble.phase.show", false);
    const bool inTheMoney = config && config->GetValueAsBool("animated.moments.in.the.money.show", false);
    if (!bubble && !inTheMoney)
        return {};
    const auto* event = ProtoMessageAs<gen::AnimatedMomentsEvent>(message);
    if (!event)
        return {};
    auto command = NewCommand<CTableAnimatedMomentsEventNotification>(TableAnimationIds::AnimatedMoments);
    if (event->has_type()) {
        const int type = static_cast<int>(event->type());
        if ((!bubble && (type == 3 || type == 4)) || (!inTheMoney && (type == 1 || type == 2)))
            return {};
        command->SetAnimatedMomentType(type);
    }
    return command;
}

CMainTableWindow::TNotificationPtr CMainTableWindow::TablePlayThrowableEvent(TMessagePtr message)
{
    const auto* event = ProtoMessageAs<gen::PlayThrowableEvent>(message);
    if (!event)
        return {};
    auto command = NewOwnCommand<CPlayThrowablesEventNotification>(TableAnimationIds::PlayThrowable);
    if (event->has_throwable_key())
        command->SetResourceKey(event->throwable_key());
    if (event->has_source_seat_index())
        command->SetSourceSeatIndex(event->source_seat_index());
    if (event->has_destination_seat_index())
        command->SetDestinationSeatIndex(event->destination_seat_index());
    command->SetSelfThrowable(m_DataHolder.GetSelfSeatIndex() == command->GetSourceSeatIndex());
    return command;
}
