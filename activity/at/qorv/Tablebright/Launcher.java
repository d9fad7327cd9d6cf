package at.qorv.Tablebright;

import at.qorv.engine.Engine;
import java.net.URISyntaxException;
import java.nio.file.Path;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.function.Function;

/** The way from the command line to a running activity. */
final class Launcher {
    /** Under {@link #resources}. */
    static final String ICON = "Icons/App/AppIcon.png";
    /** Under {@link #resources}: the privacy policy and the terms of use, in each language. */
    static final String PAGES = "Pages";

    private static final int FAILURE = 1;
    private static final int BAD_USAGE = 2;
    private static final int SECONDS_TO_SAVE = 10;

    private Launcher() {}

    /** Answers the process's exit code once the game has ended. */
    static int launch(String[] arguments, Function<Options, SuperAppActivity> newActivity) {
        Options options;
        try {
            options = new Options(arguments);
        } catch (Options.UsageException error) {
            System.err.println("Tablebright: " + error.getMessage() + ". See --help.");
            return BAD_USAGE;
        }
        if (options.help) {
            System.out.print(Options.HELP);
            return 0;
        }
        if (!DataLock.acquire(options.dataDirectory)) {
            System.err.println("Tablebright is already running with the data in " + options.dataDirectory +
                               ".");
            return FAILURE;
        }
        try {
            Engine.load(buildDirectory().resolve(System.mapLibraryName("tablebright")), options.verbose);
        } catch (UnsatisfiedLinkError error) {
            System.err.println("Tablebright cannot load its library: " + error.getMessage());
            return FAILURE;
        }
        return runUntilEnded(newActivity.apply(options), setupOf(options));
    }

    /** A signal ends the game the way that closing its window does. */
    private static int runUntilEnded(SuperAppActivity activity, Engine.Setup setup) {
        CountDownLatch ended = new CountDownLatch(1);
        Runtime.getRuntime().addShutdownHook(new Thread(() -> {
            Engine.quit();
            try {
                ended.await(SECONDS_TO_SAVE, TimeUnit.SECONDS);
            } catch (InterruptedException interrupted) {
                Thread.currentThread().interrupt();
            }
        }));
        try {
            return activity.run(setup);
        } finally {
            ended.countDown();
        }
    }

    private static Engine.Setup setupOf(Options options) {
        // The engine knows a language by two letters, so a code such as "fil" is cut short.
        String language = options.locale.getLanguage();
        return new Engine.Setup("Tablebright", ICON, resources().toString(), options.dataDirectory.toString(),
                                language.substring(0, Math.min(2, language.length())), options.width,
                                options.height, options.dpi(), options.exactSize);
    }

    static Path resources() {
        return buildDirectory().resolveSibling("resources");
    }

    /** Holds this jar and the library. */
    private static Path buildDirectory() {
        try {
            return Path.of(Launcher.class.getProtectionDomain().getCodeSource().getLocation().toURI())
                .getParent();
        } catch (URISyntaxException error) {
            throw new IllegalStateException("The jar's own location is unreadable", error);
        }
    }
}
