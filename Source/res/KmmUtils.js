// Arithmetic the key-map editor's items share: control positions are percent of the guest
// picture (hundredths kept, as the key-map file stores them), and a key property is a pair
// [keyboard binding, gamepad binding].
.pragma library

function fClampPercent(v) {
    return Math.max(0, Math.min(100, v))
}

// The percent position of the window point (px, py) in the guest rectangle g.
function fPercentAt(g, px, py) {
    return {
        x: Math.round((px - g.x) * 10000 / g.width) / 100,
        y: Math.round((py - g.y) * 10000 / g.height) / 100
    }
}

// The window point of a percent position in the guest rectangle g.
function fPointAt(g, percentX, percentY) {
    return { x: g.x + g.width * percentX / 100, y: g.y + g.height * percentY / 100 }
}

// The binding of one tab (keyboard or gamepad) of a key pair, "" when unbound.
function fBinding(keys, gamepad) {
    var i = gamepad ? 1 : 0
    return keys && keys.length > i && keys[i] ? keys[i] : ""
}

// The key pair with one tab's binding replaced and the other kept.
function fWithBinding(keys, gamepad, combo) {
    var list = [fBinding(keys, false), fBinding(keys, true)]
    list[gamepad ? 1 : 0] = combo
    return list
}
