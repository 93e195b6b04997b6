/*
 * Converts boards to and from a token grid through one table of piece letters shared by both
 * directions. Reading splits the text into rows of words, sizes the board from them and builds a
 * tile from each word that is not a dot. Writing walks the cells row by row and leaves out what
 * reading would restore by itself.
 */
#include "levels/BoardText.h"

#include <cassert>
#include <sstream>
#include <vector>

namespace Levels {
namespace {

struct PieceLetter {
    char letter;
    PieceKind piece;
};

constexpr PieceLetter PIECE_LETTERS[] = {{'S', PieceKind::Start},
                                         {'G', PieceKind::Goal},
                                         {'I', PieceKind::Straight},
                                         {'C', PieceKind::Curve},
                                         {'#', PieceKind::Block}};

// Lines without words are dropped, so blank lines around or between rows add no board row, and
// extra spaces between tokens do not matter.
std::vector<std::vector<std::string>> Tokens(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;) row.push_back(word);
        if (!row.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

Tile TileFromToken(const std::string& token) {
    PieceKind piece = PieceKind::Block;
    [[maybe_unused]] bool known = false;
    for (const PieceLetter& entry : PIECE_LETTERS) {
        if (entry.letter == token[0]) {
            piece = entry.piece;
            known = true;
        }
    }
    assert(known && "unknown piece letter in board text");
    size_t next = 1;
    int quarters = 0;
    // The digit is optional and a missing one means 0 quarter turns. In "C3r" the 3 gives 270
    // degrees and moves `next` on to the flag r.
    if (next < token.size() && token[next] >= '0' && token[next] <= '3') quarters = token[next++] - '0';
    Tile tile = MakeTile(piece, quarters * 90);
    for (; next < token.size(); ++next) {
        switch (token[next]) {
            case 'f': tile.isFixed = true; break;
            case 'r': tile.isRotatable = true; break;
            case '*': tile.star = true; break;
            default: assert(false && "unknown flag in board text");
        }
    }
    return tile;
}

}  // namespace

Board BoardFromText(std::string_view text) {
    const std::vector<std::vector<std::string>> rows = Tokens(text);
    assert(!rows.empty());
    // The first row sets the column count, and the rows after it are asserted to match.
    Board board(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row) {
        assert(rows[row].size() == rows[0].size() && "board text rows differ in length");
        for (size_t column = 0; column < rows[row].size(); ++column) {
            const std::string& token = rows[row][column];
            if (token == ".") continue;
            board.AddTile({static_cast<int>(column), static_cast<int>(row)}, TileFromToken(token));
        }
    }
    return board;
}

std::string BoardToText(const Board& board) {
    std::string text;
    for (int row = 0; row < board.Rows(); ++row) {
        for (int column = 0; column < board.Columns(); ++column) {
            if (column > 0) text += ' ';
            const Tile* tile = board.TileAt({column, row});
            if (tile == nullptr) {
                text += '.';
                continue;
            }
            for (const PieceLetter& entry : PIECE_LETTERS) {
                if (entry.piece == tile->piece) text += entry.letter;
            }
            // The rotation goes back to a digit: 270 / 90 = 3 gives '3'. A block is written
            // without one, so its rotation is not kept in the text.
            if (tile->piece != PieceKind::Block) text += static_cast<char>('0' + tile->rotation / 90);
            // A fresh tile of the same piece shows whether MakeTile already sets isFixed; the f is
            // written only when the board's tile differs from that.
            const Tile plain = MakeTile(tile->piece, tile->rotation);
            if (tile->isFixed && !plain.isFixed) text += 'f';
            if (tile->isRotatable) text += 'r';
            if (tile->star) text += '*';
        }
        text += '\n';
    }
    return text;
}

}  // namespace Levels
