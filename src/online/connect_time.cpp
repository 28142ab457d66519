#include "online/connect_time.hpp"

#include <cmath>

#include "engine/platform/device.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "engine/scene/time.hpp"
#include "online/cloud_link.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

/// Anything as short as this counts seconds at best.
constexpr std::size_t kDigitsOfSeconds = 10;

/// The value of the answer's second member, whatever its name, quoted or not.
std::optional<double> ReadMilliseconds(std::string_view payload) {
    const auto members = text::Split(text::ReplaceAll(text::ReplaceAll(payload, "{", ""), "}", ""), ',');
    if (members.size() < 2) return std::nullopt;
    const auto nameAndValue = text::Split(members[1], ':');
    if (nameAndValue.size() < 2 || nameAndValue[1].size() <= kDigitsOfSeconds) return std::nullopt;
    return text::ParseDouble(text::ReplaceAll(nameAndValue[1], "\"", ""));
}

}  // namespace

void ConnectTime::GetUtcTime(Callback actSuccess, Callback actFailed) {
    CloudLink::Client().GetUtcTime(WhileAlive([=, this](const cloud::Client::Answer& answer) {
        isServerSilent = answer.status == 0;
        if (!answer.Ok()) log::Info("The server's time is not to be had: {}", answer.error);
        TakeAnswer(answer.Ok() ? answer.body : "", actSuccess, actFailed);
    }));
}

void ConnectTime::TakeAnswer(std::string_view payload, const Callback& actSuccess,
                             const Callback& actFailed) {
    const auto serverTime = ReadMilliseconds(payload);
    DB& db = DB::instance();
    db.UtcMilSec = serverTime.value_or(Device::Current().UtcNow().UnixMilliseconds());
    db.UtcSec = std::floor(db.UtcMilSec / 1000);
    db.LastGetRealTime = Time::Real();
    // Not taken again once the action has run: what it stamped would then lie ahead of the clock.
    RunAction(serverTime ? actSuccess : actFailed);
}

}  // namespace tw
