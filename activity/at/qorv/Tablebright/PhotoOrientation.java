package at.qorv.Tablebright;

import java.io.IOException;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;

/** Reads from a JPEG's Exif data how the camera was held. */
final class PhotoOrientation {
    /** Exif data stands near the start of a file and is at most 64 KB long. */
    private static final int HEAD_LENGTH = 256 * 1024;
    private static final short START_OF_IMAGE = (short)0xFFD8;
    private static final short START_OF_SCAN = (short)0xFFDA;
    private static final short EXIF_SEGMENT = (short)0xFFE1;
    private static final int EXIF_NAME = 0x45786966;
    private static final short ORIENTATION_TAG = 0x0112;
    private static final int UPRIGHT = 1;
    /** By Exif orientation. A mirrored photo is only turned. */
    private static final Map<Integer, Integer> ROTATION_CODES = Map.of(3, 1, 4, 1, 5, 2, 8, 2, 6, 3, 7, 3);

    private PhotoOrientation() {}

    /**
     * The library's code for the clockwise turn that sets the photo upright: 1 is 180°, 2 is 270°, 3 is 90°.
     */
    static int rotationCode(Path photo) {
        try (InputStream file = Files.newInputStream(photo)) {
            return ROTATION_CODES.getOrDefault(orientation(ByteBuffer.wrap(file.readNBytes(HEAD_LENGTH))), 0);
        } catch (IOException | IndexOutOfBoundsException unreadable) {
            return 0;
        }
    }

    private static int orientation(ByteBuffer jpeg) {
        if (jpeg.getShort(0) != START_OF_IMAGE) {
            return UPRIGHT;
        }
        for (int at = 2; jpeg.getShort(at) != START_OF_SCAN; at += 2 + jpeg.getChar(at + 2)) {
            if (jpeg.getShort(at) == EXIF_SEGMENT && jpeg.getInt(at + 4) == EXIF_NAME) {
                return orientationIn(jpeg.slice(at + 10, jpeg.limit() - at - 10));
            }
        }
        return UPRIGHT;
    }

    private static int orientationIn(ByteBuffer tiff) {
        tiff.order(tiff.get(0) == 'I' ? ByteOrder.LITTLE_ENDIAN : ByteOrder.BIG_ENDIAN);
        int directory = tiff.getInt(4);
        for (int i = 0; i < tiff.getChar(directory); i++) {
            int entry = directory + 2 + 12 * i;
            if (tiff.getShort(entry) == ORIENTATION_TAG) {
                return tiff.getShort(entry + 8);
            }
        }
        return UPRIGHT;
    }
}
