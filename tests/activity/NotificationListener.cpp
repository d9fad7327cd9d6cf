// A desktop's notification service that shows nothing: it writes down each notification that it is asked to
// show, one line each, as the application's name, the title and the text between tabs.
//
//     notification_listener BUS_ADDRESS LOG_FILE
//
// It prints "ready" once it owns the service's name on that bus, and runs until it is ended.
#include <gio/gio.h>

#include <cstdio>
#include <string>

namespace {

// GDBus checks incoming calls against this description and rejects unknown methods or wrong
// argument types itself. onCall can therefore fetch arguments by index without checking them.
constexpr const char* introspection = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/>
    </method>
  </interface>
</node>)";

// Opened in main before any call can arrive.
std::FILE* logFile = nullptr;
guint32 lastId = 0;

/// One notification is one line, whatever its texts hold.
std::string oneLine(const char* text) {
    std::string line;
    // A line break becomes a backslash and an n, a tab a backslash and a t, so that the tabs in
    // the log only separate fields. Backslashes in the text stay as they are.
    for (const char* c = text; *c; ++c)
        line += *c == '\n' ? std::string("\\n") : *c == '\t' ? std::string("\\t") : std::string(1, *c);
    return line;
}

// Each branch answers the invocation exactly once, as GDBus requires; a caller left without an
// answer would wait until its timeout.
void onCall(GDBusConnection*, const char*, const char*, const char*, const char* method, GVariant* arguments,
            GDBusMethodInvocation* invocation, void*) {
    const std::string name = method;
    if (name == "Notify") {
        const char* application = nullptr;
        const char* title = nullptr;
        const char* text = nullptr;
        // The "&s" format lends a pointer into the arguments, so nothing is freed here and the
        // texts must not outlive the call.
        g_variant_get_child(arguments, 0, "&s", &application);
        g_variant_get_child(arguments, 3, "&s", &title);
        g_variant_get_child(arguments, 4, "&s", &text);
        std::fprintf(logFile, "%s\t%s\t%s\n", oneLine(application).c_str(), oneLine(title).c_str(),
                     oneLine(text).c_str());
        // Flushed before the reply, so the line is in the file by the time the sender learns that
        // its notification was accepted.
        std::fflush(logFile);
        // Counts up before use: the first id is 1, since the notification protocol does not allow
        // 0. Each notification gets a new id.
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", ++lastId));
    } else if (name == "GetCapabilities") {
        // The "^as" format needs the null entry to find the end of the array.
        const char* capabilities[] = {"body", nullptr};
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
    } else if (name == "GetServerInformation") {
        g_dbus_method_invocation_return_value(invocation,
                                              g_variant_new("(ssss)", "listener", "test", "1", "1.2"));
    } else {
        // CloseNotification ends up here and gets an empty reply.
        g_dbus_method_invocation_return_value(invocation, nullptr);
    }
}

void onNameAcquired(GDBusConnection*, const char*, void*) {
    std::puts("ready");
    // Output to a pipe is buffered, so without the flush a waiting parent process would not see
    // the word.
    std::fflush(stdout);
}

// GDBus also calls this when the name cannot be had in the first place or the connection closes.
// The loop then ends and the program returns 0.
void onNameLost(GDBusConnection*, const char*, void* loop) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
}

} // namespace

int main(int count, char** arguments) {
    if (count != 3) {
        std::fputs("usage: notification_listener BUS_ADDRESS LOG_FILE\n", stderr);
        return 2;
    }
    // Appends, so lines from earlier runs stay in the log.
    logFile = std::fopen(arguments[2], "a");
    GError* error = nullptr;
    // A connection made from an address needs the message bus flag to introduce itself to the bus;
    // without that it could not own a name.
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        arguments[1],
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    // The error is set only if the connection failed, so a missing one here means that the log
    // could not be opened.
    if (!logFile || !bus) {
        std::fprintf(stderr, "notification_listener: %s\n", error ? error->message : "cannot open the log");
        return 1;
    }
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(introspection, nullptr);
    const GDBusInterfaceVTable calls{onCall, nullptr, nullptr, {}};
    // Registered before the name is requested, so a client that sees the name already finds the
    // object behind it.
    g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", node->interfaces[0], &calls,
                                      nullptr, nullptr, nullptr);
    GMainLoop* loop = g_main_loop_new(nullptr, false);
    // The loop is passed as user data, which lets onNameLost end it.
    g_bus_own_name_on_connection(bus, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE,
                                 onNameAcquired, onNameLost, loop, nullptr);
    g_main_loop_run(loop);
    return 0;
}
