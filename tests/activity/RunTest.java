package at.qorv.Tablebright;

import at.qorv.engine.Engine;
import java.io.IOException;
import java.lang.reflect.Array;
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.TimeUnit;

/** The real activity with the real library, from the launch to the end. */
final class RunTest extends SuperAppActivity {
    private static final List<String> heard = new ArrayList<>();

    private RunTest(Options options) {
        super(options);
        callEveryNative();
        Expect.same(false, nativeGetSettingsSound(), "a setting before the launch");
    }

    public static void main(String[] arguments) {
        try (ScratchDirectory data = new ScratchDirectory()) {
            String[] options = {"--edition", "spider",     "--locale",
                                "de_DE",     "--data-dir", data.path.toString()};
            Expect.same(0, Launcher.launch(options, RunTest::new), "exit code");
            Expect.same(List.of("SoliVersion=Tablebright Spider", "start", "photo refused", "stop"), heard,
                        "the run");
            Expect.same(true, Files.size(data.path.resolve("settings.db")) > 0, "the store is on the disk");
            aSecondCopyIsTurnedAway(data.path);
            withoutADisplayItSaysSoAndEnds();
        } catch (IOException | InterruptedException failure) {
            throw new AssertionError(failure);
        }
    }

    @Override
    public void setUserProperty(String name, String value) {
        heard.add(name + "=" + value);
    }

    @Override
    public void onStart() {
        super.onStart();
        heard.add("start");
        Expect.same(true, nativeGetIsIpad() && nativeGetSettingsSound(), "a tablet with its first settings");
        Expect.same(List.of(512f, 384f, 2f),
                    List.of(nativeGetEngineWindowWidth(), nativeGetEngineWindowHeight(),
                            nativeGetEngineContentScale()),
                    "the view");
        Expect.same("März", getLocalizedMonthName(2), "a month's name");
        everyWordOfTheActivityHasAText();
        pickMissingPhotoUntilRefused();
    }

    /** A key that no language file has would show as it is. */
    private static void everyWordOfTheActivityHasAText() {
        List<String> keys = new ArrayList<>(ReportCaptions.keys());
        for (Field word : Words.class.getDeclaredFields()) {
            try {
                keys.add((String)word.get(null));
            } catch (IllegalAccessException unreadable) {
                throw new AssertionError(word.getName(), unreadable);
            }
        }
        for (String key : keys) {
            Expect.same(false, Engine.text(key).equals(key), "a German text for " + key);
        }
        Expect.same("Kopieren", Engine.text(Words.COPY), "the copy button");
    }

    /** Only the game scene refuses a photo, so the dialog also says that the splash is over. */
    private void pickMissingPhotoUntilRefused() {
        if (heard.contains("photo refused")) {
            callEveryNative();
            Engine.setVolumeFactor(0.5f);
            Engine.setInputBlocked(Engine.windowBounds().isEmpty());
            later(this::closeApp);
            return;
        }
        nativeSetEngineBGImage("/nowhere/🂡.png", 0);
        later(this::pickMissingPhotoUntilRefused);
    }

    @Override
    public void showPopup(String title, String text, String first, String second, int tag) {
        if (tag == 9876 && first.equals("OK") && !heard.contains("photo refused")) {
            heard.add("photo refused");
        }
        super.showPopup(title, text, first, second, tag);
    }

    @Override
    public void onStop() {
        super.onStop();
        heard.add("stop");
    }

    private static void later(Runnable work) {
        CompletableFuture.delayedExecutor(300, TimeUnit.MILLISECONDS)
            .execute(() -> Engine.runOnGLThread(work));
    }

    /** With zeros and nulls for arguments. A native that does not link throws. */
    private static void callEveryNative() {
        List<Method> natives = Arrays.stream(SuperAppActivity.class.getDeclaredMethods())
                                   .filter(method -> Modifier.isNative(method.getModifiers()))
                                   .toList();
        Expect.same(35, natives.size(), "declared natives");
        for (Method method : natives) {
            try {
                method.invoke(null, Arrays.stream(method.getParameterTypes()).map(RunTest::zeroOf).toArray());
            } catch (ReflectiveOperationException failure) {
                throw new AssertionError(method.getName(), failure);
            }
        }
    }

    private static Object zeroOf(Class<?> type) {
        return Array.get(Array.newInstance(type, 1), 0);
    }

    private static void aSecondCopyIsTurnedAway(Path data) throws IOException, InterruptedException {
        Process second = anotherCopy(data).start();
        Expect.same(true, new String(second.getErrorStream().readAllBytes()).contains("already running"),
                    "its message");
        Expect.same(1, second.waitFor(), "its exit code");
    }

    private static void withoutADisplayItSaysSoAndEnds() throws IOException, InterruptedException {
        try (ScratchDirectory data = new ScratchDirectory()) {
            ProcessBuilder copy = anotherCopy(data.path);
            copy.environment().keySet().removeAll(List.of("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"));
            Process game = copy.start();
            String message = new String(game.getErrorStream().readAllBytes());
            // The video library's own reason follows; without a display its X11 driver cannot start.
            String withReason =
                "(?is)Tablebright: There is no display to open a window on \\(.*x11.*\\)\\.\n";
            Expect.same(true, message.matches(withReason), "its message, with the reason: " + message);
            Expect.same(1, game.waitFor(), "its exit code");
        }
    }

    private static ProcessBuilder anotherCopy(Path data) {
        String java = Path.of(System.getProperty("java.home"), "bin", "java").toString();
        return new ProcessBuilder(java, "-cp", System.getProperty("java.class.path"),
                                  SuperAppActivity.class.getName(), "--data-dir", data.toString());
    }
}
