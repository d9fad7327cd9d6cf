package at.qorv.Tablebright;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;

/** Keeps a second copy of the game away from a data directory until this process ends. */
final class DataLock {
    /** The lock lasts as long as its channel is reachable. */
    private static FileChannel held;

    private DataLock() {}

    /** False when another copy holds the directory. */
    static boolean acquire(Path directory) {
        try {
            Files.createDirectories(directory);
            held = FileChannel.open(directory.resolve("lock"), StandardOpenOption.CREATE,
                                    StandardOpenOption.WRITE);
            return held.tryLock() != null;
        } catch (IOException unwritable) {
            // There is nothing to protect where nothing can be written, and the store warns of it.
            return true;
        }
    }
}
