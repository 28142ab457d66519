#include "state/error_hook.hpp"

#include "engine/platform/log.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/text.hpp"
#include "engine/scene/runtime.hpp"
#include "online/connect.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

/// From this moment of the server's clock on, only a sample of the reports is sent.
constexpr std::int64_t kSampledAfter = 2023'09'24'000000'000;
constexpr float kDroppedShare = 0.99f;

class ErrorHook final : public System {
public:
    int allowances = 0;

private:
    void HandleErrorLog(const log::Message& message) {
        if (message.kind < log::Kind::Error) return;
        if (text::Contains(message.text, "Screen position out of view frustum")) return;
        for (; allowances > 0; --allowances) Report(message);
    }

    static void Report(const log::Message& message) {
        const DB& db = DB::instance();
        if (db.GetUtcTime(false).ToNumber() > kSampledAfter && Rng().Value() < kDroppedShare) return;
        if (db.connect) db.connect->ErrorReport(message.text, message.stackTrace, DB::NameOf(db.gameMode));
    }

    Connection listening_ =
        log::Messages().Connect([this](const log::Message& message) { HandleErrorLog(message); });
};

}  // namespace

void AllowErrorReport() {
    // The state logs what it cannot read while it is being made, and the hook needs it whole.
    DB::instance();
    ++Runtime::Current().Get<ErrorHook>().allowances;
}

}  // namespace tw
