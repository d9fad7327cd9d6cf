package at.qorv.Tablebright;

import at.qorv.engine.Engine;
import java.awt.Dimension;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.concurrent.ConcurrentHashMap;
import javax.swing.JLabel;
import javax.swing.JScrollPane;
import javax.swing.JTable;
import javax.swing.SwingUtilities;
import javax.swing.table.DefaultTableModel;

/** The latest value that the library reported for each leaderboard or achievement, as a local list. */
final class Reports {
    /** Names the window's title in the language files. */
    private final String titleKey;
    private final Path file;
    private final Dialogs dialogs;
    private final Properties values = new Properties();
    /** The words of each row, looked up on the GL thread for the list on Swing's. */
    private final Map<String, String> captions = new ConcurrentHashMap<>();
    /**
     * Fills the open list anew; null without one. Scores still arrive for some seconds after it has opened.
     */
    private volatile Runnable refresh;

    Reports(String titleKey, Path file, Dialogs dialogs) {
        this.titleKey = titleKey;
        this.file = file;
        this.dialogs = dialogs;
        try (InputStream stored = Files.newInputStream(file)) {
            values.load(stored);
        } catch (IOException | IllegalArgumentException absentOrDamaged) {
            // The library reports running totals, so the next report restores everything.
            values.clear();
        }
    }

    /** The empty id stands for something that the service does not rank. */
    void record(Map<String, String> report) {
        Object before = values.clone();
        values.putAll(report);
        values.remove("");
        if (values.equals(before)) {
            return;
        }
        nameRows();
        save();
        Runnable openList = refresh;
        if (openList != null) {
            SwingUtilities.invokeLater(openList);
        }
    }

    /**
     * Shows the whole list, with the row of {@code selectedId} marked when it has one. For the GL thread, as
     * it looks its words up.
     */
    void show(String selectedId) {
        nameRows();
        String empty = Engine.text(Words.NOTHING_REPORTED);
        String close = Engine.text(Words.CLOSE);
        dialogs.show(Engine.text(titleKey), dialog -> {
            JTable table = emptyTable();
            JScrollPane list = new JScrollPane(table);
            Runnable fillTable = () -> {
                fill(table, selectedId);
                list.setViewportView(table.getRowCount() > 0 ? table : emptyNote(empty));
            };
            list.setPreferredSize(new Dimension(380, 340));
            refresh = fillTable;
            fillTable.run();
            Dialogs.addButton(Dialogs.layOut(dialog, list), close, dialog::dispose);
        }, () -> refresh = null);
    }

    private static JLabel emptyNote(String text) {
        JLabel note = new JLabel(text, JLabel.CENTER);
        note.setForeground(Look.FAINT_TEXT);
        return note;
    }

    private static JTable emptyTable() {
        JTable table = new JTable(0, 2);
        table.setTableHeader(null);
        table.setEnabled(false);
        table.setRowHeight(26);
        table.setFillsViewportHeight(true);
        table.getColumnModel().getColumn(0).setPreferredWidth(270);
        return table;
    }

    private void fill(JTable table, String selectedId) {
        DefaultTableModel rows = (DefaultTableModel)table.getModel();
        rows.setRowCount(0);
        List<String> ids = values.stringPropertyNames().stream().sorted().toList();
        for (String id : ids) {
            rows.addRow(new String[] {captions.getOrDefault(id, id), values.getProperty(id)});
        }
        int selectedRow = ids.indexOf(selectedId);
        if (selectedRow >= 0) {
            table.setRowSelectionInterval(selectedRow, selectedRow);
        }
    }

    private void nameRows() {
        for (String id : values.stringPropertyNames()) {
            captions.computeIfAbsent(id, named -> ReportCaptions.of(named, Engine::text));
        }
    }

    private void save() {
        try (OutputStream stored = Files.newOutputStream(file)) {
            values.store(stored, titleKey);
        } catch (IOException unwritable) {
            // The list lasts for this run all the same, and the store has warned of the disk.
        }
    }
}
