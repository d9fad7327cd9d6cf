// Stands where the Java activity would: records every call of the library and answers its questions.
#pragma once

#include "engine/jni/JavaObject.h"

#include <string_view>
#include <vector>

namespace tablebright::test {

struct ActivityCall {
    std::string method;
    std::vector<engine::jni::Value> arguments;

    const std::string& text(std::size_t index) const { return std::get<std::string>(arguments.at(index)); }
    int number(std::size_t index) const { return std::get<int>(arguments.at(index)); }
    bool flag(std::size_t index) const { return std::get<bool>(arguments.at(index)); }
    const engine::jni::StringMap& map(std::size_t index) const {
        return std::get<engine::jni::StringMap>(arguments.at(index));
    }
    /// Such as "showLocalNotification(title, text, 3600, 7)".
    std::string toString() const;
};

class FakeActivity : public engine::jni::JavaObject {
public:
    void connect() override { connected_ = present; }
    bool isConnected() const override { return connected_; }

    /// The calls of one Java method, oldest first.
    std::vector<ActivityCall> callsOf(std::string_view method) const;
    int count(std::string_view method) const { return static_cast<int>(callsOf(method).size()); }
    /// Every call, written out, oldest first.
    std::vector<std::string> requests() const;
    bool received(std::string_view request) const;

    /// Without the activity nothing is recorded or answered.
    bool present = true;
    std::string packageId;
    std::vector<std::string> installedApps;
    /// By method. A question that is not listed goes unanswered, as if the method were missing.
    std::map<std::string, engine::jni::Value, std::less<>> answers;
    /// Requests only; questions are not recorded.
    std::vector<ActivityCall> calls;
    /// The "showPopup" calls that have not been answered yet.
    std::vector<ActivityCall> openDialogs;

protected:
    engine::jni::Value invoke(const char* name, const std::string& signature,
                              std::initializer_list<engine::jni::Value> arguments) override;

private:
    engine::jni::Value answer(const ActivityCall& question) const;

    bool connected_ = false;
};

} // namespace tablebright::test
