#include "protocol/Trackability/CTrackabilityReports.h"

#include "protocol/channel/client_trackability_event.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>

CTrackabilityReportQueue::CTrackabilityReportQueue(std::size_t capacity) : m_nCapacity(std::max<std::size_t>(1, capacity)) {}

bool CTrackabilityReportQueue::Push(const STrackabilityEventData& report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool kept = true;
    if (m_reports.size() >= m_nCapacity) {
        m_reports.pop_front();
        ++m_nDropped;
        kept = false;
    }
    m_reports.push_back(report);
    return kept;
}

std::vector<STrackabilityEventData> CTrackabilityReportQueue::TakeAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<STrackabilityEventData> out(std::make_move_iterator(m_reports.begin()),
                                            std::make_move_iterator(m_reports.end()));
    m_reports.clear();
    return out;
}

std::size_t CTrackabilityReportQueue::Size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reports.size();
}

std::size_t CTrackabilityReportQueue::DroppedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nDropped;
}

bool SetEnumFieldValue(google::protobuf::Message& message, int iFieldNumber, int iValue)
{
    using google::protobuf::FieldDescriptor;
    const FieldDescriptor* field = message.GetDescriptor()->FindFieldByNumber(iFieldNumber);
    if (field == nullptr || field->cpp_type() != FieldDescriptor::CPPTYPE_ENUM)
        return false;
    const google::protobuf::Reflection* refl = message.GetReflection();
    const bool defined = field->enum_type()->FindValueByNumber(iValue) != nullptr;
    if (!defined && !field->is_repeated())
        refl->ClearField(&message, field);
    // Reflection keeps an undefined value of a closed enum among the unknown
    // fields instead of asserting as the generated setter does.
    if (field->is_repeated())
        refl->AddEnumValue(&message, field, iValue);
    else
        refl->SetEnumValue(&message, field, iValue);
    return defined;
}

void FillClientTrackabilityEvent(const STrackabilityEventData& report,
                                 com::corvalde::poker::protocols::generated::ClientTrackabilityEvent& message)
{
    SetEnumFieldValue(message, com::corvalde::poker::protocols::generated::ClientTrackabilityEvent::kSourceFieldNumber,
                      report.m_iSource);
    message.set_action(report.m_iAction);
    if (!report.m_sTrackingData.empty())
        message.set_tracking_data(report.m_sTrackingData);
    if (report.m_iContainerCode > 0)
        message.set_container_code(report.m_iContainerCode);
    if (!report.m_sContainerObjectName.empty())
        message.set_container_object_name(report.m_sContainerObjectName);
}
