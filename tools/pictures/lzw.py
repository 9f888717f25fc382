# SPDX-License-Identifier: GPL-3.0-or-later
"""GIF's variable-width LZW, packed into the 255-byte sub-blocks of an image's data."""

MAX_CODE_BITS = 12


class _BitPacker:
    """Codes packed least significant bit first, as GIF reads them."""

    def __init__(self):
        self.out = bytearray()
        self.bits = 0
        self.count = 0

    def write(self, code, width):
        self.bits |= code << self.count
        self.count += width
        while self.count >= 8:
            self.out.append(self.bits & 0xFF)
            self.bits >>= 8
            self.count -= 8

    def finish(self):
        if self.count:
            self.out.append(self.bits & 0xFF)
        return bytes(self.out)


def min_code_size(colours):
    """GIF never uses fewer than 2 bits, even for a 2-colour table."""
    return max(2, (colours - 1).bit_length())


def compress(indices, min_code_size):
    """The LZW code stream for palette indices, starting with a clear code."""
    clear = 1 << min_code_size
    end = clear + 1
    packer = _BitPacker()
    width = min_code_size + 1
    table, next_code = {}, end + 1
    packer.write(clear, width)
    pixels = iter(indices)
    prefix = next(pixels)
    for index in pixels:
        known = table.get((prefix, index))
        if known is not None:
            prefix = known
            continue
        packer.write(prefix, width)
        if next_code < 1 << MAX_CODE_BITS:
            table[prefix, index] = next_code
            next_code += 1
            # the decoder's table runs one entry behind ours: widen when it reaches 2**width
            if next_code > 1 << width:
                width += 1
        else:
            packer.write(clear, width)
            table, next_code, width = {}, end + 1, min_code_size + 1
        prefix = index
    packer.write(prefix, width)
    packer.write(end, width)
    return packer.finish()


def image_data(indices, min_code_size):
    """The minimum code size byte, the data in sub-blocks, the terminator."""
    stream = compress(indices, min_code_size)
    blocks = b"".join(bytes([len(chunk)]) + chunk
                      for chunk in (stream[i:i + 255] for i in range(0, len(stream), 255)))
    return bytes([min_code_size]) + blocks + b"\0"
