package at.qorv.Tablebright;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;
import java.time.Instant;
import java.time.ZoneOffset;
import java.time.format.DateTimeFormatter;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.concurrent.TimeUnit;
import java.util.function.BooleanSupplier;

/**
 * The reminders on a session of their own: a real session bus, a real user service manager with its timers,
 * and Debian's notification tool, which talks to a listener in the place of the desktop's notification
 * service.
 */
final class RemindersTest {
    private static final Map<String, String> WORDS = Map.of(
        "localTitleChallenge", "Tes cartes t'attendent", "localTxtKlo_2",
        "-n Une pause ? $HOME %h \"x\" ; `y`", "localTxtKlo_3", "La première", "localTxtKlo_4", "La seconde");

    /** As the service manager writes it, in the time zone of the session. */
    private static final DateTimeFormatter DUE =
        DateTimeFormatter.ofPattern("EEE yyyy-MM-dd HH:mm:ss 'UTC'", Locale.ROOT).withZone(ZoneOffset.UTC);

    /** What CTest counts as skipped. */
    private static final int SKIPPED = 77;

    public static void main(String[] arguments) throws Exception {
        // Only root may give the service manager the mount that it looks for.
        if (!"root".equals(System.getProperty("user.name"))) {
            System.out.println("A service manager of its own needs root here: skipped.");
            System.exit(SKIPPED);
        }
        try (ScratchDirectory scratch = new ScratchDirectory()) {
            Path data = scratch.path.resolve("data");
            Expect.same(false, desktop(scratch.path.resolve("nothing"), data).canBeShown(),
                        "without a session");
            try (Session session = new Session(scratch.path.resolve("session"), arguments[0])) {
                Expect.same(false, desktop(session, data).canBeShown(), "without a notification service");
                session.startListener();
                aReminderIsShownAtItsTimeInThePlayersWords(session, data);
                theNextStartLeavesNoTimerOfTheRunBefore(session, data, scratch.path.resolve("other"));
            }
        }
    }

    private static void aReminderIsShownAtItsTimeInThePlayersWords(Session session, Path data)
        throws Exception {
        Reminders reminders = desktop(session, data);
        Expect.same(true, reminders.canBeShown(), "with both services");
        reminders.schedule("localTitleChallenge", "localTxtKlo_2", 2, 4);
        reminders.schedule("localTitleChallenge", "localTxtKlo_3", 2, 5);
        reminders.schedule("localTitleChallenge", "localTxtKlo_4", 2, 5);
        reminders.schedule("localTitleChallenge", "localTxtKlo_3", 2, 6);
        reminders.schedule("localTitleChallenge", "localTxtKlo_3", 0, 6);
        reminders.schedule("localTitleChallenge", "localTxtKlo_3", -60, 7);
        Expect.same(true, eventually(() -> session.shown().size() >= 2, 15), "shown: " + session.shown());
        // Long enough for a third to come, had one been left.
        Thread.sleep(2500);
        String title = "Tablebright\tTes cartes t'attendent\t";
        Expect.same(List.of(title + "-n Une pause ? $HOME %h \"x\" ; `y`", title + "La seconde"),
                    session.shown().stream().sorted().toList(), "shown");
        Expect.same(List.of(), session.timers(), "timers after they have run");
    }

    private static void theNextStartLeavesNoTimerOfTheRunBefore(Session session, Path data, Path otherData)
        throws Exception {
        Reminders game = desktop(session, data);
        game.replaceAll(() -> {
            game.schedule("localTitleChallenge", "localTxtKlo_2", 3600, 1);
            game.schedule("localTitleChallenge", "localTxtKlo_2", 604200, 4);
        });
        desktop(session, otherData).schedule("localTitleChallenge", "localTxtKlo_2", 3600, 1);
        long expected = Instant.now().plusSeconds(604200).getEpochSecond();
        String four = Reminders.unitPrefix(Edition.FREECELL, data) + "4.timer";
        String shown =
            session.systemctl("show", "--property=NextElapseUSecRealtime", "--value", four).strip();
        long due = Instant.from(DUE.parse(shown)).getEpochSecond();
        Expect.same(true, Math.abs(due - expected) <= 5, "due at " + due + ", not " + expected);
        String other = Reminders.unitPrefix(Edition.FREECELL, otherData) + "1.timer";
        Expect.same(sorted(Reminders.unitPrefix(Edition.FREECELL, data) + "1.timer", four, other),
                    session.timers(), "three timers of two games");

        game.replaceAll(() -> game.schedule("localTitleChallenge", "localTxtKlo_2", 604200, 4));
        Expect.same(sorted(four, other), session.timers(), "what the schedule no longer holds");

        // Killed, it ends no run; the next start clears what it left.
        Expect.same(true, desktop(session, data).canBeShown(), "after a kill");
        Expect.same(List.of(other), session.timers(), "the other game's is left alone");
        Reminders klondike =
            new Reminders(Edition.KLONDIKE, otherData, session.environment, WORDS::get, true);
        Expect.same(List.of(other), session.timers(), "another edition on the same folder is another game");
        klondike.schedule("localTitleChallenge", "localTxtKlo_2", 60, 1);
        Expect.same(2, session.timers().size(), "both editions");
    }

    private static List<String> sorted(String... units) {
        return List.of(units).stream().sorted().toList();
    }

    private static Reminders desktop(Session session, Path data) {
        return new Reminders(Edition.FREECELL, data, session.environment, WORDS::get, true);
    }

    /** A desktop whose bus and service manager are not there. */
    private static Reminders desktop(Path folder, Path data) throws IOException {
        Files.createDirectories(folder);
        Map<String, String> none = Map.of("PATH", System.getenv("PATH"), "XDG_RUNTIME_DIR", folder.toString(),
                                          "DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder.resolve("bus"));
        return new Reminders(Edition.FREECELL, data, none, WORDS::get, true);
    }

    static boolean eventually(BooleanSupplier done, double seconds) throws InterruptedException {
        long limit = System.nanoTime() + (long)(seconds * 1e9);
        while (!done.getAsBoolean()) {
            if (System.nanoTime() > limit) {
                return false;
            }
            Thread.sleep(50);
        }
        return true;
    }

    /** A login of its own: the processes end when it is closed. */
    private static final class Session implements AutoCloseable {
        final Map<String, String> environment;
        private final Path folder;
        private final String listener;
        private final List<Process> processes = new ArrayList<>();

        Session(Path folder, String listener) throws Exception {
            this.folder = folder;
            this.listener = listener;
            Path runtime = Files.createDirectories(folder.resolve("runtime"));
            Files.setPosixFilePermissions(runtime, PosixFilePermissions.fromString("rwx------"));
            Path home = Files.createDirectories(folder.resolve("home"));
            // Apart from the manager's own bus, so that only the game's address leads to it.
            String bus = "unix:path=" + folder.resolve("bus");
            environment = Map.of("PATH", System.getenv("PATH"), "HOME", home.toString(), "XDG_RUNTIME_DIR",
                                 runtime.toString(), "DBUS_SESSION_BUS_ADDRESS", bus, "TZ", "UTC");
            start(List.of("dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + bus),
                  "bus.log");
            Expect.same(true, eventually(() -> Files.exists(folder.resolve("bus")), 10), "the bus");

            // Outside a system that systemd booted, only a folder's presence lets its user instance run.
            Map<String, String> manager = Map.of("PATH", System.getenv("PATH"), "HOME", home.toString(),
                                                 "XDG_RUNTIME_DIR", runtime.toString());
            start(List.of(
                      "unshare", "--mount", "--propagation", "private", "--", "sh", "-c",
                      "mount -t tmpfs tmpfs /run/systemd && mkdir /run/systemd/system && exec \"$0\" --user",
                      "/lib/systemd/systemd"),
                  manager, "manager.log");
            boolean running = eventually(() -> {
                try {
                    systemctl("show-environment");
                    return true;
                } catch (IOException | InterruptedException notYet) {
                    return false;
                }
            }, 20);
            Expect.same(true, running,
                        "the service manager: " + Files.readString(folder.resolve("manager.log")));
        }

        void startListener() throws IOException {
            Process process = start(List.of(listener, environment.get("DBUS_SESSION_BUS_ADDRESS"),
                                            folder.resolve("shown.txt").toString()),
                                    null);
            var ready =
                new BufferedReader(new InputStreamReader(process.getInputStream(), StandardCharsets.UTF_8));
            Expect.same("ready", ready.readLine(), "the listener");
        }

        /** The notifications, one line each. */
        List<String> shown() {
            try {
                Path file = folder.resolve("shown.txt");
                return Files.exists(file) ? Files.readAllLines(file) : List.of();
            } catch (IOException failure) {
                throw new IllegalStateException(failure);
            }
        }

        /** The game's, sorted by name. */
        List<String> timers() throws IOException, InterruptedException {
            return systemctl("list-units", "--all", "--plain", "--no-legend", "--type=timer", "tablebright-*")
                .lines()
                .map(line -> line.strip().split("\\s+")[0])
                .sorted()
                .toList();
        }

        String systemctl(String... arguments) throws IOException, InterruptedException {
            List<String> command = new ArrayList<>(List.of("systemctl", "--user", "--no-pager"));
            command.addAll(List.of(arguments));
            ProcessBuilder builder = new ProcessBuilder(command).redirectErrorStream(true);
            builder.environment().putAll(environment);
            Process process = builder.start();
            String output = new String(process.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
            if (!process.waitFor(10, TimeUnit.SECONDS) || process.exitValue() != 0) {
                throw new IOException(String.join(" ", command) + ": " + output);
            }
            return output;
        }

        private Process start(List<String> command, String log) throws IOException {
            return start(command, environment, log);
        }

        private Process start(List<String> command, Map<String, String> variables, String log)
            throws IOException {
            ProcessBuilder builder = new ProcessBuilder(command);
            builder.environment().clear();
            builder.environment().putAll(variables);
            if (log != null) {
                builder.redirectErrorStream(true).redirectOutput(folder.resolve(log).toFile());
            }
            Process process = builder.start();
            processes.add(process);
            return process;
        }

        private static List<Process> reversed(List<Process> list) {
            List<Process> copy = new ArrayList<>(list);
            java.util.Collections.reverse(copy);
            return copy;
        }

        @Override
        public void close() {
            for (Process process : reversed(processes)) {
                process.destroy();
                try {
                    if (!process.waitFor(10, TimeUnit.SECONDS)) {
                        process.destroyForcibly();
                    }
                } catch (InterruptedException interrupted) {
                    process.destroyForcibly();
                    Thread.currentThread().interrupt();
                }
            }
        }
    }
}
