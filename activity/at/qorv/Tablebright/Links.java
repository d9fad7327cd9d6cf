package at.qorv.Tablebright;

import at.qorv.engine.Engine;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.util.regex.Pattern;

/** Hands web and mail addresses to the desktop. One that nothing opens is shown, ready to copy. */
final class Links {
    private static final Pattern ALLOWED =
        Pattern.compile("(https?://|mailto:)\\p{Graph}+", Pattern.CASE_INSENSITIVE);

    private final Dialogs dialogs;

    Links(Dialogs dialogs) {
        this.dialogs = dialogs;
    }

    void openPage(String address) {
        open(address, () -> dialogs.offerToCopy("Open this address in a browser", address));
    }

    void writeMail(String to, String subject, String body) {
        open(mailAddress(to, subject, body), () -> dialogs.offerToCopy(subject, to + "\n\n" + body));
    }

    /** Addresses come from the store too, so a file or a program must not pass for one. */
    static boolean isAllowed(String address) {
        return ALLOWED.matcher(address).matches();
    }

    static String mailAddress(String to, String subject, String body) {
        return "mailto:" + encode(to).replace("%40", "@") + "?subject=" + encode(subject) +
            "&body=" + encode(body);
    }

    private static String encode(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
    }

    private static void open(String address, Runnable fallback) {
        if (!isAllowed(address)) {
            System.err.println("Not a web or mail address: " + address);
            return;
        }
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
