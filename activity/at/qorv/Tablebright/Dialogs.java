package at.qorv.Tablebright;

import at.qorv.engine.Engine;
import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.Component;
import java.awt.ComponentOrientation;
import java.awt.Dimension;
import java.awt.FlowLayout;
import java.awt.Font;
import java.awt.GraphicsEnvironment;
import java.awt.Rectangle;
import java.awt.Toolkit;
import java.awt.Window;
import java.awt.datatransfer.StringSelection;
import java.awt.event.ActionListener;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.util.Locale;
import java.util.function.Consumer;
import java.util.function.IntConsumer;
import javax.swing.BorderFactory;
import javax.swing.ImageIcon;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JLabel;
import javax.swing.JPanel;
import javax.swing.JTextArea;
import javax.swing.KeyStroke;
import javax.swing.LayoutFocusTraversalPolicy;
import javax.swing.SwingUtilities;

/**
 * The windows that open over the game. While one is open the game takes no input. Called on the GL
 * thread; the windows themselves live on Swing's.
 */
final class Dialogs {
    private static final int TEXT_WIDTH = 360;
    private static final int MARGIN = 22;

    private final Locale locale;
    private int openCount;

    Dialogs(Locale locale) {
        this.locale = locale;
        // Swing smooths text only on desktops that it recognises.
        System.getProperties().putIfAbsent("awt.useSystemAAFontSettings", "on");
    }

    /**
     * Answers with the index of the pressed button. An empty last caption makes no button. The button of
     * {@code closingAnswer}, the harmless one, starts with the focus.
     */
    void ask(String title, String text, String[] captions, int closingAnswer, IntConsumer onAnswer) {
        int[] answer = {closingAnswer};
        show(title, dialog -> {
            JPanel buttons = layOut(dialog, paragraph(text));
            for (int i = 0; i < captions.length; i++) {
                int index = i;
                if (!captions[index].isEmpty()) {
                    addButton(buttons, captions[index], () -> {
                        answer[0] = index;
                        dialog.dispose();
                    });
                }
            }
            focusFirst(dialog, buttons.getComponent(closingAnswer));
        }, () -> onAnswer.accept(answer[0]));
    }

    /**
     * Shows a text that is meant to be pasted somewhere else. For the GL thread, as it looks its words up.
     */
    void offerToCopy(String title, String text) {
        String copy = Engine.text(Words.COPY);
        String close = Engine.text(Words.CLOSE);
        show(title, dialog -> {
            JPanel buttons = layOut(dialog, paragraph(text));
            addButton(buttons, copy, () -> {
                Toolkit.getDefaultToolkit().getSystemClipboard().setContents(new StringSelection(text), null);
                dialog.dispose();
            });
            addButton(buttons, close, dialog::dispose);
        }, () -> {});
    }

    /**
     * Opens a window, which {@code fill} furnishes on Swing's thread. {@code onClosed} runs on the GL
     * thread, and without a display it runs as if the window had been closed at once.
     */
    void show(String title, Consumer<JDialog> fill, Runnable onClosed) {
        if (GraphicsEnvironment.isHeadless()) {
            Engine.runOnGLThread(onClosed);
            return;
        }
        countOpen(1);
        Rectangle game = Engine.windowBounds();
        Runnable closed = () -> Engine.runOnGLThread(() -> {
            countOpen(-1);
            onClosed.run();
        });
        SwingUtilities.invokeLater(() -> {
            try {
                open(title, fill, game, closed);
            } catch (RuntimeException | Error failure) {
                // The game must not wait for a window that never came.
                closed.run();
                throw failure;
            }
        });
    }

    /** Puts the dialog's title above the content; answers the empty row for buttons below it. */
    static JPanel layOut(JDialog dialog, JComponent content) {
        JLabel heading = new JLabel();
        heading.putClientProperty("html.disable", true);
        heading.setText(dialog.getTitle());
        heading.setFont(heading.getFont().deriveFont(Font.BOLD, 17f));
        JPanel buttons = new JPanel(new FlowLayout(FlowLayout.TRAILING, 6, 0));
        JPanel page = new JPanel(new BorderLayout(0, 16));
        page.setBorder(BorderFactory.createEmptyBorder(MARGIN, MARGIN, MARGIN, MARGIN));
        page.add(heading, BorderLayout.PAGE_START);
        page.add(content, BorderLayout.CENTER);
        page.add(buttons, BorderLayout.PAGE_END);
        dialog.setContentPane(page);
        dialog.setResizable(false);
        return buttons;
    }

    static void focusFirst(JDialog dialog, Component component) {
        dialog.setFocusTraversalPolicy(new LayoutFocusTraversalPolicy() {
            @Override
            public Component getInitialComponent(Window window) {
                return component;
            }
        });
    }

    static void addButton(JPanel row, String caption, Runnable action) {
        JButton button = new JButton(caption);
        button.setPreferredSize(new Dimension(Math.max(96, button.getPreferredSize().width), 34));
        button.addActionListener(event -> action.run());
        button.getInputMap().put(KeyStroke.getKeyStroke("ENTER"), "pressed");
        button.getInputMap().put(KeyStroke.getKeyStroke("released ENTER"), "released");
        row.add(button);
    }

    private void countOpen(int change) {
        openCount += change;
        Engine.setInputBlocked(openCount > 0);
    }

    private void open(String title, Consumer<JDialog> fill, Rectangle game, Runnable closed) {
        JComponent.setDefaultLocale(locale);
        Look.install();
        JDialog dialog = new JDialog();
        dialog.setTitle(title);
        dialog.setIconImage(new ImageIcon(Launcher.resources().resolve(Launcher.ICON).toString()).getImage());
        dialog.setDefaultCloseOperation(JDialog.DISPOSE_ON_CLOSE);
        fill.accept(dialog);
        closeOnEscape(dialog);
        dialog.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosed(WindowEvent event) {
                dialog.removeWindowListener(this);
                closed.run();
            }
        });
        dialog.applyComponentOrientation(ComponentOrientation.getOrientation(locale));
        dialog.pack();
        dialog.setLocation((int)game.getCenterX() - dialog.getWidth() / 2,
                           (int)game.getCenterY() - dialog.getHeight() / 2);
        // The game's window is not Swing's and cannot own the dialog, which could else get lost behind it.
        dialog.setAlwaysOnTop(true);
        dialog.setVisible(true);
    }

    /** On release: a key that is still down would go on to the game, as its back key. */
    private static void closeOnEscape(JDialog dialog) {
        ActionListener close = event -> dialog.dispose();
        dialog.getRootPane().registerKeyboardAction(close, KeyStroke.getKeyStroke("released ESCAPE"),
                                                    JComponent.WHEN_IN_FOCUSED_WINDOW);
    }

    private static JTextArea paragraph(String text) {
        JTextArea area = new JTextArea(text);
        area.setEditable(false);
        area.setFocusable(false);
        area.setLineWrap(true);
        area.setWrapStyleWord(true);
        area.setOpaque(false);
        area.setBackground(new Color(0, true));
        area.setBorder(BorderFactory.createEmptyBorder());
        // A wrapped text knows its height only once it has a width.
        area.setSize(TEXT_WIDTH, Short.MAX_VALUE);
        return area;
    }
}
