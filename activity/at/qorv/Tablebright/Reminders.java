package at.qorv.Tablebright;

import java.io.IOException;
import java.io.InputStream;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.time.Instant;
import java.time.ZoneOffset;
import java.time.format.DateTimeFormatter;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.HexFormat;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Optional;
import java.util.Set;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;
import java.util.function.UnaryOperator;

/**
 * The game's reminders on a desktop. Each becomes a timer of the user's service manager, which at its time
 * shows a notification through the session's notification service, also when the game is closed. Where
 * either is missing nothing is promised: {@link #canBeShown} answers false, and the game keeps its reminder
 * switches off.
 *
 * <p>The timers of one installation of the game share a name, of its edition and its data folder, so that
 * two installations never touch each other's. Every start removes the timers that an earlier run left,
 * whether it ended or was killed; the game schedules anew each time it leaves the screen.
 */
final class Reminders {
    /** The longest that any tool may take; past it the desktop counts as unable. */
    private static final long MILLISECONDS_TO_WAIT = 2000;
    private static final String NOTIFICATIONS = "org.freedesktop.Notifications";
    private static final String BUS = "DBUS_SESSION_BUS_ADDRESS";
    private static final DateTimeFormatter CALENDAR =
        DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm:ss 'UTC'").withZone(ZoneOffset.UTC);

    private final String unitPrefix;
    private final Map<String, String> environment;
    private final UnaryOperator<String> text;
    private final boolean verbose;
    /** Null where the desktop cannot show reminders. */
    private final Path notifier;
    /** Of this run of the game. */
    private final Set<Integer> scheduled = new HashSet<>();
    private Set<Integer> scheduledNow;

    /**
     * Asks the desktop what it can do, and clears what an earlier run left. {@code text} gives the text of a
     * key in the player's language.
     */
    Reminders(Edition edition, Path dataDirectory, Map<String, String> environment,
              UnaryOperator<String> text, boolean verbose) {
        this.unitPrefix = unitPrefix(edition, dataDirectory);
        this.environment = Map.copyOf(environment);
        this.text = text;
        this.verbose = verbose;
        notifier = findNotifier();
        if (notifier != null) {
            stop(unitPrefix + "*.timer");
        }
    }

    /** Letters, digits and dashes only, which no tool reads as anything else. */
    static String unitPrefix(Edition edition, Path dataDirectory) {
        try {
            byte[] folder =
                dataDirectory.toAbsolutePath().normalize().toString().getBytes(StandardCharsets.UTF_8);
            byte[] digest = MessageDigest.getInstance("SHA-256").digest(folder);
            return "tablebright-" + edition.name().toLowerCase(Locale.ROOT) + "-" +
                HexFormat.of().formatHex(digest, 0, 6) + "-reminder-";
        } catch (NoSuchAlgorithmException missing) {
            throw new IllegalStateException("Every JVM has SHA-256", missing);
        }
    }

    boolean canBeShown() {
        return notifier != null;
    }

    /**
     * On the GL thread. Replaces the reminder of this id. A moment that has already come (a delay of zero or
     * less) is not shown: it was meant for a time that the player has spent in the game.
     */
    void schedule(String titleKey, String textKey, int delaySeconds, int id) {
        if (notifier == null) {
            log("no reminder can be shown here: " + id + " " + textKey);
            return;
        }
        cancel(id);
        if (scheduledNow != null) {
            scheduledNow.add(id);
        }
        if (delaySeconds <= 0) {
            log("reminder " + id + " is due already, so it is not shown");
            return;
        }
        List<String> command = new ArrayList<>(
            List.of("systemd-run", "--user", "--quiet", "--collect", "--no-ask-password",
                    "--unit=" + unitOf(id), "--description=Tablebright reminder " + id,
                    "--on-calendar=" + CALENDAR.format(Instant.now().plusSeconds(delaySeconds)),
                    "--timer-property=AccuracySec=1s", "--setenv=REMINDER_TITLE=" + text.apply(titleKey),
                    "--setenv=REMINDER_TEXT=" + text.apply(textKey)));
        // The service manager may belong to a session whose bus is not this one.
        if (environment.containsKey(BUS)) {
            command.add("--setenv=" + BUS + "=" + environment.get(BUS));
        }
        // The manager puts the texts in place of their names, as whole arguments, and reads nothing in them.
        command.addAll(List.of(notifier.toString(), "--app-name=Tablebright", "--", "${REMINDER_TITLE}",
                               "${REMINDER_TEXT}"));
        if (run(command, true).isPresent()) {
            scheduled.add(id);
        }
    }

    private String unitOf(int id) {
        return unitPrefix + (id < 0 ? "n" + -(long)id : Integer.toString(id));
    }

    private void cancel(int id) {
        stop(unitOf(id) + ".timer", unitOf(id) + ".service");
        scheduled.remove(id);
    }

    /**
     * Runs the game's schedule, after which no reminder of this run of the game is left that the schedule
     * did not hand over again.
     */
    void replaceAll(Runnable schedule) {
        scheduledNow = new HashSet<>();
        try {
            schedule.run();
        } finally {
            Set<Integer> dropped = new HashSet<>(scheduled);
            dropped.removeAll(scheduledNow);
            scheduledNow = null;
            dropped.forEach(this::cancel);
        }
    }

    /** Null unless a service manager and a notification service both answer. */
    private Path findNotifier() {
        Optional<Path> notifySend = onPath("notify-send");
        if (notifySend.isEmpty() || !onPath("systemd-run").isPresent()) {
            log("reminders need systemd-run and notify-send");
            return null;
        }
        if (run(systemctl("show-environment"), true).isEmpty()) {
            log("reminders need the user's service manager");
            return null;
        }
        Optional<String> names = run(List.of("busctl", "--user", "--no-pager", "--no-legend", "list"), true);
        boolean served =
            names.isPresent() && names.get().lines().anyMatch(line -> line.startsWith(NOTIFICATIONS + " "));
        if (!served) {
            log("reminders need a notification service");
            return null;
        }
        return notifySend.get();
    }

    /** The service manager may have another search path than the game. */
    private Optional<Path> onPath(String program) {
        for (String folder : environment.getOrDefault("PATH", "").split(":")) {
            Path candidate = folder.isEmpty() ? null : Path.of(folder, program).toAbsolutePath();
            if (candidate != null && Files.isExecutable(candidate)) {
                return Optional.of(candidate);
            }
        }
        return Optional.empty();
    }

    /** Units that are not there are no failure. */
    private void stop(String... units) {
        run(systemctl("stop", units), false);
    }

    private static List<String> systemctl(String verb, String... units) {
        List<String> command =
            new ArrayList<>(List.of("systemctl", "--user", "--no-pager", "--no-ask-password", verb));
        command.addAll(List.of(units));
        return command;
    }

    /** The output of a command that succeeded in time; no shell sees the arguments. */
    private Optional<String> run(List<String> command, boolean reportFailure) {
        ProcessBuilder builder = new ProcessBuilder(command).redirectErrorStream(true);
        builder.environment().clear();
        builder.environment().putAll(environment);
        Process process;
        try {
            process = builder.start();
            process.getOutputStream().close();
        } catch (IOException failure) {
            log(command.get(0) + ": " + failure.getMessage());
            return Optional.empty();
        }
        CompletableFuture<String> output =
            CompletableFuture.supplyAsync(() -> readAll(process.getInputStream()));
        try {
            if (!process.waitFor(MILLISECONDS_TO_WAIT, TimeUnit.MILLISECONDS)) {
                process.destroyForcibly();
                log(command.get(0) + " gave no answer in time");
                return Optional.empty();
            }
            String printed = output.get(MILLISECONDS_TO_WAIT, TimeUnit.MILLISECONDS);
            if (process.exitValue() != 0) {
                if (reportFailure) {
                    log(command.get(0) + ": " + printed.strip());
                }
                return Optional.empty();
            }
            return Optional.of(printed);
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        } catch (ExecutionException | TimeoutException failure) {
            log(command.get(0) + ": " + failure.getMessage());
        }
        process.destroyForcibly();
        return Optional.empty();
    }

    private static String readAll(InputStream stream) {
        try (stream) {
            return new String(stream.readAllBytes(), StandardCharsets.UTF_8);
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }

    private void log(String message) {
        if (verbose) {
            System.err.println("activity: " + message);
        }
    }
}
