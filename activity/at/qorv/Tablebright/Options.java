package at.qorv.Tablebright;

import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Iterator;
import java.util.List;
import java.util.Locale;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Collectors;

/** The command line, with every default filled in. */
final class Options {
    static final String HELP = """
        Usage: ./play [option]...

          --device NAME    phone, long-phone, tablet (the default) or large-tablet
          --portrait       start upright (the default for phones)
          --landscape      start on the side (the default for tablets)
          --size WxH       the screen, and the window, in pixels (default: fit the desktop)
          --edition NAME   freecell (the default), klondike, spider or pyramid
          --locale LOCALE  language and country, such as de_DE (default: the system's)
          --data-dir DIR   where games, options and statistics are kept
                           (default: ~/.local/share/tablebright/EDITION)
          --verbose        log the requests for services that a desktop lacks
          --help           show this text

        The mouse is the finger, Esc is the back key and R turns the device.
        """;

    private static final int SMALLEST_SIDE = 200;
    private static final int LARGEST_SIDE = 8192;

    /** A command line that makes no sense; the message says why. */
    static final class UsageException extends Exception {
        private static final long serialVersionUID = 1;

        UsageException(String message) {
            super(message);
        }
    }

    Device device;
    /** The device's screen in pixels, as it is held at the start. */
    int width;
    int height;
    /** Whether the window has the screen's own size rather than one that suits the desktop. */
    boolean exactSize;
    Edition edition = Edition.FREECELL;
    Locale locale = systemLocale();
    Path dataDirectory;
    boolean verbose;
    boolean help;

    /** Null when the command line leaves it open. */
    private Boolean portrait;

    Options(String... arguments) throws UsageException {
        for (Iterator<String> rest = List.of(arguments).iterator(); rest.hasNext();) {
            read(rest.next(), rest);
        }
        settleScreen();
        if (dataDirectory == null) {
            dataDirectory = dataHome().resolve("tablebright").resolve(nameOf(edition));
        }
    }

    float dpi() {
        return (float)(Math.hypot(width, height) / device.diagonalInches);
    }

    /** A constant as the command line spells it. */
    static String nameOf(Enum<?> constant) {
        return constant.name().toLowerCase(Locale.ROOT).replace('_', '-');
    }

    private void read(String option, Iterator<String> rest) throws UsageException {
        switch (option) {
            case "--device": device = choice(option, valueOf(option, rest), Device.values()); break;
            case "--edition": edition = choice(option, valueOf(option, rest), Edition.values()); break;
            case "--portrait": portrait = true; break;
            case "--landscape": portrait = false; break;
            case "--size": readSize(valueOf(option, rest)); break;
            case "--locale": readLocale(valueOf(option, rest)); break;
            case "--data-dir": readDataDirectory(valueOf(option, rest)); break;
            case "--verbose": verbose = true; break;
            case "--help": help = true; break;
            default: throw new UsageException("unknown option '" + option + "'");
        }
    }

    private static String valueOf(String option, Iterator<String> rest) throws UsageException {
        String value = rest.hasNext() ? rest.next() : "";
        if (value.isEmpty() || value.startsWith("--")) {
            throw new UsageException(option + " needs a value");
        }
        return value;
        }

        private static <E extends Enum<E>> E choice(String option, String value, E[] choices)
            throws UsageException {
        for (E choice : choices) {
            if (nameOf(choice).equals(value)) {
                return choice;
            }
        }
        String names = Arrays.stream(choices).map(Options::nameOf).collect(Collectors.joining(", "));
        throw new UsageException(option + " takes one of " + names + ", not '" + value + "'");
        }

        private void readSize(String value) throws UsageException {
        Matcher size = Pattern.compile("(\\d{1,4})x(\\d{1,4})").matcher(value);
        exactSize = size.matches();
        if (exactSize) {
            width = Integer.parseInt(size.group(1));
            height = Integer.parseInt(size.group(2));
        }
        if (!exactSize || Math.min(width, height) < SMALLEST_SIDE || Math.max(width, height) > LARGEST_SIDE) {
            throw new UsageException("--size takes WIDTHxHEIGHT, each from " + SMALLEST_SIDE + " to " +
                                     LARGEST_SIDE + ", not '" + value + "'");
        }
        }

        private void readLocale(String value) throws UsageException {
        Matcher parts = Pattern.compile("([a-z]{2,3})(?:[_-]([A-Z]{2}|\\d{3}))?(?:\\..*)?").matcher(value);
        if (!parts.matches()) {
            throw new UsageException("--locale takes a name such as de_DE, not '" + value + "'");
        }
        String country = parts.group(2) == null ? "" : parts.group(2);
        locale = new Locale.Builder().setLanguage(parts.group(1)).setRegion(country).build();
        }

        private void readDataDirectory(String value) throws UsageException {
        try {
            dataDirectory = Path.of(value).toAbsolutePath();
        } catch (InvalidPathException error) {
            throw new UsageException("--data-dir cannot use '" + value + "': " + error.getReason());
        }
        }

        private void settleScreen() {
        if (device == null) {
            device = exactSize ? Device.shapedLike(width, height) : Device.TABLET;
        }
        if (portrait == null) {
            portrait = exactSize ? width < height : !device.isTablet();
        }
        int shortSide = exactSize ? Math.min(width, height) : device.shortSide;
        int longSide = exactSize ? Math.max(width, height) : device.longSide;
        width = portrait ? shortSide : longSide;
        height = portrait ? longSide : shortSide;
        }

        /** The C locale, which names no country, counts as American English. */
        private static Locale systemLocale() {
        Locale locale = Locale.getDefault();
        boolean plain =
            List.of("", "c", "en").contains(locale.getLanguage()) && locale.getCountry().isEmpty();
        return plain ? Locale.US : locale;
        }

        private static Path dataHome() {
        String configured = System.getenv().getOrDefault("XDG_DATA_HOME", "");
        if (configured.startsWith("/")) {
            return Path.of(configured);
        }
        return Path.of(System.getenv().getOrDefault("HOME", System.getProperty("user.home")), ".local",
                       "share");
        }
}
