/** The least that this stack can do, for comparison: a JVM loads a library that shows one black frame. */
final class EmptyWindow {
    private EmptyWindow() {}

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        show();
    }

    private static native void show();
}
