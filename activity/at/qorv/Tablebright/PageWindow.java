package at.qorv.Tablebright;

import at.qorv.engine.Engine;
import java.awt.BorderLayout;
import java.awt.Dimension;
import java.awt.FlowLayout;
import java.awt.GraphicsEnvironment;
import java.awt.Rectangle;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.swing.BorderFactory;
import javax.swing.JEditorPane;
import javax.swing.JPanel;
import javax.swing.JScrollPane;

/** Shows a page that ships with the game, on a desktop that has no browser for it. */
final class PageWindow {
    private static final Pattern TITLE = Pattern.compile("<title>([^<]*)</title>");

    private PageWindow() {}

    /** For the GL thread, where the caption of its button is looked up. */
    static void show(Dialogs dialogs, Path page) {
        String html;
        try {
            html = Files.readString(page);
        } catch (IOException unreadable) {
            System.err.println("Cannot read the page " + page + ": " + unreadable);
            return;
        }
        String close = Engine.text(Words.CLOSE);
        dialogs.show(titleOf(html), dialog -> {
            JEditorPane view = new JEditorPane();
            view.setContentType("text/html");
            view.setEditable(false);
            view.setText(html);
            view.setCaretPosition(0);
            JScrollPane scroller = new JScrollPane(view);
            scroller.setBorder(BorderFactory.createEmptyBorder());
            // Room for the title bar and the button, on the smallest of screens too.
            Rectangle screen = GraphicsEnvironment.getLocalGraphicsEnvironment().getMaximumWindowBounds();
            scroller.setPreferredSize(
                new Dimension(Math.min(640, screen.width - 40), Math.min(560, screen.height - 120)));
            JPanel buttons = new JPanel(new FlowLayout(FlowLayout.TRAILING, 12, 12));
            Dialogs.addButton(buttons, close, dialog::dispose);
            JPanel content = new JPanel(new BorderLayout());
            content.add(scroller, BorderLayout.CENTER);
            content.add(buttons, BorderLayout.PAGE_END);
            dialog.setContentPane(content);
        }, () -> {});
    }

    /** The pages are built with a plain title, escaped as HTML. */
    static String titleOf(String html) {
        Matcher title = TITLE.matcher(html);
        String text = title.find() ? title.group(1) : "";
        return text.replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&quot;", "\"")
            .replace("&#x27;", "'")
            .replace("&amp;", "&");
    }
}
