package at.qorv.Tablebright;

import at.qorv.engine.Engine;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.net.URI;
import java.net.URISyntaxException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileSystemNotFoundException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.regex.Pattern;

/**
 * Hands web and mail addresses, and the pages that ship with the game, to the desktop. A page that nothing
 * opens is shown in a window of the game's own, and an address ready to copy.
 */
final class Links {
    private static final Pattern WEB_OR_MAIL =
        Pattern.compile("(https?://|mailto:)\\p{Graph}+", Pattern.CASE_INSENSITIVE);

    private final Dialogs dialogs;
    private final Path shippedPages;

    /** {@code shippedPages} is the folder of the pages that the resources bring. */
    Links(Dialogs dialogs, Path shippedPages) {
        this.dialogs = dialogs;
        this.shippedPages = shippedPages;
    }

    /** For the GL thread, where the window's words are looked up. */
    void openPage(String address) {
        Path page = shippedPage(address, shippedPages);
        if (page != null) {
            open(page.toUri().toString(), () -> PageWindow.show(dialogs, page));
        } else if (isWebOrMail(address)) {
            open(address, () -> dialogs.offerToCopy(Engine.text(Words.OPEN_IN_BROWSER), address));
        } else {
            refuse(address);
        }
    }

    void writeMail(String to, String subject, String body) {
        String address = mailAddress(to, subject, body);
        if (isWebOrMail(address)) {
            open(address, () -> dialogs.offerToCopy(subject, to + "\n\n" + body));
        } else {
            refuse(address);
        }
    }

    /** Addresses come from the store too, so a file or a program must not pass for one. */
    static boolean isWebOrMail(String address) {
        return WEB_OR_MAIL.matcher(address).matches();
    }

    /**
     * The page behind a "file:" address when it is one of the shipped pages in {@code folder}, after every
     * link and ".." in its path has been followed; null for any other address.
     */
    static Path shippedPage(String address, Path folder) {
        if (!address.regionMatches(true, 0, "file:", 0, 5)) {
            return null;
        }
        try {
            Path page = Path.of(new URI(address)).toRealPath();
            boolean shipped = page.startsWith(folder.toRealPath()) && Files.isRegularFile(page) &&
                              page.getFileName().toString().endsWith(".html");
            return shipped ? page : null;
        } catch (URISyntaxException | IllegalArgumentException | FileSystemNotFoundException |
                 IOException notAShippedPage) {
            return null;
        }
    }

    static String mailAddress(String to, String subject, String body) {
        return "mailto:" + encode(to).replace("%40", "@") + "?subject=" + encode(subject) +
            "&body=" + encode(body);
    }

    private static String encode(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
    }

    private static void refuse(String address) {
        System.err.println("Not a web or mail address, nor a page of the game's: " + address);
    }

    /** Only for an address that has passed one of the checks above. */
    private static void open(String address, Runnable fallback) {
        ProcessBuilder handler = new ProcessBuilder("xdg-open", address);
        try {
            Process process =
                handler.redirectOutput(Redirect.DISCARD).redirectError(Redirect.DISCARD).start();
            process.onExit().thenRun(() -> {
                if (process.exitValue() != 0) {
                    Engine.runOnGLThread(fallback);
                }
            });
        } catch (IOException noHandler) {
            fallback.run();
        }
    }
}
