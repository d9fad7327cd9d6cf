package at.qorv.Tablebright;

import at.qorv.engine.Engine;
import java.awt.Component;
import java.awt.Container;
import java.awt.Dimension;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Locale;
import javax.swing.BorderFactory;
import javax.swing.JComponent;
import javax.swing.JFileChooser;
import javax.swing.JTextField;
import javax.swing.KeyStroke;
import javax.swing.UIManager;
import javax.swing.filechooser.FileNameExtensionFilter;

/** Lets the player choose a photo for the background and hands it to the library. */
final class PhotoPicker {
    private final Dialogs dialogs;
    private final Path dataDirectory;

    PhotoPicker(Dialogs dialogs, Path dataDirectory) {
        this.dialogs = dialogs;
        this.dataDirectory = dataDirectory;
    }

    /** For the GL thread, where its words are looked up. */
    void open() {
        Path[] picked = {null};
        String pictures = Engine.text(Words.PHOTO_FILES);
        dialogs.show(Engine.text(Words.CHOOSE_PHOTO), dialog -> {
            // Otherwise a slow second click on a photo starts to rename it.
            UIManager.put("FileChooser.readOnly", true);
            JFileChooser chooser = new JFileChooser();
            chooser.setBorder(BorderFactory.createEmptyBorder(14, 14, 14, 14));
            chooser.setAcceptAllFileFilterUsed(false);
            chooser.setFileFilter(new FileNameExtensionFilter(pictures, "jpg", "jpeg", "png"));
            chooser.addActionListener(event -> {
                if (JFileChooser.APPROVE_SELECTION.equals(event.getActionCommand())) {
                    picked[0] = chooser.getSelectedFile().toPath();
                }
                dialog.dispose();
            });
            // Leaves Esc to the dialog.
            chooser.getInputMap(JComponent.WHEN_ANCESTOR_OF_FOCUSED_COMPONENT)
                .put(KeyStroke.getKeyStroke("ESCAPE"), "none");
            chooser.setPreferredSize(new Dimension(680, 460));
            dialog.setContentPane(chooser);
            // Ready for a typed or pasted path.
            Dialogs.focusFirst(dialog, firstTextField(chooser));
        }, () -> deliver(picked[0]));
    }

    private static Component firstTextField(Container container) {
        for (Component child : container.getComponents()) {
            Component found = child instanceof JTextField ? child : firstTextField((Container)child);
            if (found != null) {
                return found;
            }
        }
        return null;
    }

    private void deliver(Path photo) {
        if (photo == null) {
            SuperAppActivity.nativeResumeEngine();
        } else {
            SuperAppActivity.nativeSetEngineBGImage(acceptable(photo).toString(),
                                                    PhotoOrientation.rotationCode(photo));
        }
    }

    /** The library takes only lower-case extensions, and cameras write upper-case ones: those get a copy. */
    Path acceptable(Path photo) {
        String name = photo.getFileName().toString();
        String extension = name.substring(name.lastIndexOf('.') + 1);
        String lowerCase = extension.toLowerCase(Locale.ROOT);
        if (extension.equals(lowerCase)) {
            return photo;
        }
        try {
            return Files.copy(photo, dataDirectory.resolve("photo." + lowerCase),
                              StandardCopyOption.REPLACE_EXISTING);
        } catch (IOException failure) {
            System.err.println("Cannot copy the photo: " + failure);
            return photo;
        }
    }
}
