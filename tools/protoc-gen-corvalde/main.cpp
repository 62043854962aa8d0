// protoc plugin run right after the C++ generator, in the same protoc call:
//  - adds ", public ::CCorvaldeExtensions" to every generated message class
//    through the "class_definition" insertion point, so the class id and the
//    count live in the message object itself;
//  - writes "<file>.classid": one line "id<TAB>full.type.Name<TAB>header" per
//    top-level message whose field 255 "class_id" has a default. The build
//    joins these lines into the class-id factory table.
#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/compiler/plugin.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/io/printer.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <memory>
#include <string>

namespace pb = google::protobuf;

namespace {

constexpr int kClassIdField = 255;

std::string StripProto(const std::string& name)
{
    const std::string ext = ".proto";
    if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
        return name.substr(0, name.size() - ext.size());
    return name;
}

void Write(pb::compiler::GeneratorContext* ctx, const std::string& file, const std::string& point,
           const std::string& text)
{
    std::unique_ptr<pb::io::ZeroCopyOutputStream> out(
        point.empty() ? ctx->Open(file) : ctx->OpenForInsert(file, point));
    pb::io::Printer printer(out.get(), '$');
    printer.PrintRaw(text);
}

void AddBase(const pb::Descriptor* msg, pb::compiler::GeneratorContext* ctx, const std::string& header)
{
    // Map entries are protobuf-internal classes; they get no base.
    if (!msg->options().map_entry())
        Write(ctx, header, "class_definition:" + msg->full_name(), ", public ::CCorvaldeExtensions ");
    for (int i = 0; i < msg->nested_type_count(); ++i)
        AddBase(msg->nested_type(i), ctx, header);
}

class CCorvaldeGenerator final : public pb::compiler::CodeGenerator {
public:
    bool Generate(const pb::FileDescriptor* file, const std::string& /*parameter*/,
                  pb::compiler::GeneratorContext* ctx, std::string* error) const override
    {
        const std::string base = StripProto(file->name());
        const std::string header = base + ".pb.h";

        if (file->message_type_count() > 0) {
            Write(ctx, header, "includes", "#include \"protocol/CCorvaldeExtensions.h\"\n");
            for (int i = 0; i < file->message_type_count(); ++i)
                AddBase(file->message_type(i), ctx, header);
        }

        std::string ids;
        for (int i = 0; i < file->message_type_count(); ++i) {
            const pb::Descriptor* msg = file->message_type(i);
            const pb::FieldDescriptor* field = msg->FindFieldByNumber(kClassIdField);
            if (field == nullptr)
                continue;
            if (field->name() != "class_id" || field->cpp_type() != pb::FieldDescriptor::CPPTYPE_INT32 ||
                field->is_repeated()) {
                *error = msg->full_name() + ": field 255 must be the int32 \"class_id\"";
                return false;
            }
            if (!field->has_default_value())
                continue;  // travels only inside other messages
            if (field->default_value_int32() <= 0) {
                *error = msg->full_name() + ": class_id default must be positive";
                return false;
            }
            ids += std::to_string(field->default_value_int32()) + "\t" + msg->full_name() + "\t" + header + "\n";
        }
        Write(ctx, base + ".classid", "", ids);
        return true;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    CCorvaldeGenerator generator;
    return pb::compiler::PluginMain(argc, argv, &generator);
}
