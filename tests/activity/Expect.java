package at.qorv.Tablebright;

import java.util.Objects;

/** The one assertion that these tests need. */
final class Expect {
    private Expect() {}

    static void same(Object expected, Object actual, String what) {
        if (!Objects.equals(expected, actual)) {
            throw new AssertionError(what + ": expected " + expected + " but got " + actual);
        }
    }
}
