package at.qorv.engine;

import java.awt.Rectangle;
import java.nio.file.Path;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** The Java face of the native engine: its window, its run loop and the way onto its GL thread. */
public final class Engine {
    /** The device and the folders that the engine runs with. The native side reads the fields by name. */
    public record Setup(String title, String icon, String resourceRoot, String dataDirectory, String language,
                        int screenWidth, int screenHeight, float dpi, boolean exactWindowSize) {}

    /** Hears on the GL thread when the app comes into view and when it is about to leave it. */
    public interface Lifecycle {
        void onStart();

        void onStop();
    }

    private static final Engine INSTANCE = new Engine();

    private final Queue<Runnable> posted = new ConcurrentLinkedQueue<>();
    private volatile boolean quitting;
    private Lifecycle lifecycle;

    private Engine() {}

    /** Loading the library also creates the game's application object. */
    public static void load(Path library, boolean verbose) {
        System.setProperty("engine.verbose", Boolean.toString(verbose));
        System.load(library.toString());
    }

    /** Makes this thread the GL thread and runs the game until it ends; answers the exit code. */
    public static int run(Setup setup, Lifecycle lifecycle) {
        INSTANCE.lifecycle = lifecycle;
        return nativeRun(setup, System.getProperty("ro.build.version.sdk", ""));
    }

    /** For any thread. The work runs before the next frame, also while the frame loop is stopped. */
    public static void runOnGLThread(Runnable work) {
        INSTANCE.posted.add(work);
    }

    /** For any thread. The app goes to the background, and then {@link #run} returns. */
    public static void quit() {
        INSTANCE.quitting = true;
    }

    // For the GL thread.

    /** Where the window stands on the desktop. */
    public static Rectangle windowBounds() {
        int[] bounds = nativeWindowBounds();
        return new Rectangle(bounds[0], bounds[1], bounds[2], bounds[3]);
    }

    public static native void setInputBlocked(boolean blocked);

    /** The window fills its display, and the game lays out for the display's size; off, it is as before. */
    public static native void setFullScreen(boolean on);

    /** The audio focus: below 1 while another app is to be heard. */
    public static native void setVolumeFactor(float factor);

    /** The text of a key in the game's language; the key itself where no language file has one. */
    public static native String text(String key);

    private static native int nativeRun(Setup setup, String sdkVersion);

    private static native int[] nativeWindowBounds();

    // Called by the native run loop.

    private static Engine instance() {
        return INSTANCE;
    }

    /** Answers whether the game is to go on. */
    private boolean beforeFrame() {
        for (int waiting = posted.size(); waiting > 0; waiting--) {
            runReporting(posted.remove());
        }
        return !quitting;
    }

    private void onStart() {
        runReporting(lifecycle::onStart);
    }

    private void onStop() {
        runReporting(lifecycle::onStop);
    }

    /** The native side would drop an exception in silence. */
    private static void runReporting(Runnable work) {
        try {
            work.run();
        } catch (RuntimeException | Error failure) {
            failure.printStackTrace();
        }
    }
}
