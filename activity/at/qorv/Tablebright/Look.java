package at.qorv.Tablebright;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Font;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.geom.RoundRectangle2D;
import java.util.List;
import javax.swing.AbstractButton;
import javax.swing.ButtonModel;
import javax.swing.Painter;
import javax.swing.UIDefaults;
import javax.swing.UIManager;
import javax.swing.UnsupportedLookAndFeelException;
import javax.swing.plaf.nimbus.NimbusLookAndFeel;

/** How the windows over the game look: light and flat, with the green of the table. */
final class Look {
    static final Color FAINT_TEXT = new Color(0x6B736E);

    private static final Color PAPER = new Color(0xF6F7F5);
    private static final Color GREEN = new Color(0x1F7A4D);
    private static final Color PALE_GREEN = new Color(0xE6F2EA);
    private static final Color PRESSED = new Color(0xC9E3D3);
    private static final Color OUTLINE = new Color(0xC2C9C4);

    private Look() {}

    /** For Swing's thread. Only the first call does anything. */
    static void install() {
        if (UIManager.getLookAndFeel() instanceof NimbusLookAndFeel) {
            return;
        }
        UIManager.put("control", PAPER);
        UIManager.put("nimbusBlueGrey", OUTLINE);
        for (String accent : List.of("nimbusBase", "nimbusFocus", "nimbusSelectionBackground")) {
            UIManager.put(accent, GREEN);
        }
        NimbusLookAndFeel look = new NimbusLookAndFeel();
        look.getDefaults().put("defaultFont", new Font(Font.SANS_SERIF, Font.PLAIN, 14));
        flattenButtons(look.getDefaults());
        try {
            UIManager.setLookAndFeel(look);
        } catch (UnsupportedLookAndFeelException unsupported) {
            System.err.println("Dialogs keep the plain look: " + unsupported.getMessage());
        }
    }

    private static void flattenButtons(UIDefaults defaults) {
        Painter<AbstractButton> painter = Look::paintButton;
        for (Object key : List.copyOf(defaults.keySet())) {
            if (key.toString().matches("(Toggle)?Button\\[.*\\]\\.backgroundPainter")) {
                defaults.put(key, painter);
            }
        }
    }

    private static void paintButton(Graphics2D graphics, AbstractButton button, int width, int height) {
        ButtonModel state = button.getModel();
        Shape shape = new RoundRectangle2D.Float(1, 1, width - 3, height - 3, 10, 10);
        graphics.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        Color resting = state.isRollover() ? PALE_GREEN : Color.WHITE;
        graphics.setColor(state.isArmed() || state.isSelected() ? PRESSED : resting);
        graphics.fill(shape);
        graphics.setColor(button.hasFocus() ? GREEN : OUTLINE);
        graphics.setStroke(new BasicStroke(button.hasFocus() ? 2 : 1));
        graphics.draw(shape);
    }
}
