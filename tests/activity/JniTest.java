package at.qorv.Tablebright;

import java.util.HashMap;
import java.util.TreeMap;

/** The library's calls into Java, over real JNI. */
final class JniTest {
    private static final String THIS_CLASS = "at/qorv/Tablebright/JniTest";

    public static void main(String[] arguments) {
        System.loadLibrary("jni_probe");
        everyMethodThatTheLibraryCallsExists();
        argumentsAndAnswersCrossIntact();
        whatFailsIsAnsweredWithTheDefault();
    }

    private static void everyMethodThatTheLibraryCallsExists() {
        Expect.same("", methodsMissingFrom(SuperAppActivity.class), "missing methods");
        Expect.same(true,
                    methodsMissingFrom(Object.class).contains("reportAchievment(Ljava/lang/String;IZ)V"),
                    "the probe notices a missing method");
    }

    private static void argumentsAndAnswersCrossIntact() {
        Expect.same("ä 月 🂡 -7 true {=0, 🏆=12} in UTF-8", askForText(THIS_CLASS, "echo"), "echo");
    }

    private static void whatFailsIsAnsweredWithTheDefault() {
        Expect.same("default", askForText(THIS_CLASS, "fail"), "a method that throws");
        Expect.same("default", askForText(THIS_CLASS, "nothing"), "a null answer");
        Expect.same("default", askForText(THIS_CLASS, "absent"), "a missing method");
        Expect.same("default", askForText("java/lang/Object", "echo"), "a missing factory");
        Expect.same("default", askForText("at/qorv/Absent", "echo"), "a missing class");
    }

    private static native String methodsMissingFrom(Class<?> type);

    private static native String askForText(String className, String method);

    static JniTest create() {
        return new JniTest();
    }

    String echo(String text, int number, boolean flag, HashMap<String, String> map) {
        return text + " " + number + " " + flag + " " + new TreeMap<>(map);
    }

    String fail(String text, int number, boolean flag, HashMap<String, String> map) {
        throw new IllegalStateException();
    }

    String nothing(String text, int number, boolean flag, HashMap<String, String> map) {
        return null;
    }
}
