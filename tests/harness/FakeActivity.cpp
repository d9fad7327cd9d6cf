/*
 * Plays the Java side of the library's JNI calls. A void call is logged in `calls`, and a
 * showPopup also in `openDialogs`, where it waits for a test to answer it. A call with a return
 * value is a question: it goes to answer() and leaves no trace in the log. The query methods work
 * on that log, comparing either method names or whole calls written out as text.
 */
#include "harness/FakeActivity.h"

#include <algorithm>
#include <array>

namespace tablebright::test {
namespace {

using engine::jni::Value;

constexpr std::array monthNames{"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};

// Kinds other than bool, int and string, such as a map, come out as "...", so written-out calls
// cannot tell two maps apart.
std::string written(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const auto* number = std::get_if<int>(&value))
        return std::to_string(*number);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "...";
}

bool contains(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

std::string ActivityCall::toString() const {
    std::string text = method + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i)
        text += (i > 0 ? ", " : "") + written(arguments[i]);
    return text + ")";
}

std::vector<ActivityCall> FakeActivity::callsOf(std::string_view method) const {
    std::vector<ActivityCall> found = calls;
    std::erase_if(found, [&](const ActivityCall& call) { return call.method != method; });
    return found;
}

std::vector<std::string> FakeActivity::requests() const {
    std::vector<std::string> texts;
    for (const ActivityCall& call : calls)
        texts.push_back(call.toString());
    return texts;
}

bool FakeActivity::received(std::string_view request) const {
    return contains(requests(), request);
}

// A JNI signature ends with its return type, so "(I)V" is a request to log and "(I)Z" a question
// to answer.
Value FakeActivity::invoke(const char* name, const std::string& signature,
                           std::initializer_list<Value> arguments) {
    if (!connected_)
        return {};
    const ActivityCall call{name, arguments};
    if (!signature.ends_with('V'))
        return answer(call);
    calls.push_back(call);
    if (call.method == "showPopup")
        openDialogs.push_back(call);
    return {};
}

// The `answers` table is looked up first, so a test can override even the questions that are
// worked out below.
Value FakeActivity::answer(const ActivityCall& question) const {
    if (const auto listed = answers.find(question.method); listed != answers.end())
        return listed->second;
    if (question.method == "isPKGID")
        return question.text(0) == packageId;
    if (question.method == "isOnDevice")
        return contains(installedApps, question.text(0));
    // Months count from 0: 0 gives January, 11 December, and 12 makes at() throw.
    if (question.method == "getLocalizedMonthName")
        return std::string(monthNames.at(static_cast<std::size_t>(question.number(0))));
    return {};
}

} // namespace tablebright::test
