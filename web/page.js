// The page around the program: its canvas, keyboard, mouse and sound, the
// files that come in and go out, the folder kept in the browser's storage,
// and the NEC engine run in a Web Worker. The program's side of it is
// src/platform/web (it calls Module.lobemap).
'use strict';

const FOLDER = '/home/web_user/lobemap';
const EXAMPLES = '/examples';
// The kinds of file the program reads; anything else is refused at the door.
const READABLE = ['OUT', 'PLD', 'NEC', 'INP'];

const canvas = document.getElementById('screen');
const context = canvas.getContext('2d');
const stage = document.getElementById('stage');
const messageLine = document.getElementById('message');
const folderLine = document.getElementById('folder');
const writtenList = document.getElementById('written');

let audio = null;
let messageTimer = 0;
let saveTimer = 0;

function say(text) {
  messageLine.textContent = text;
  clearTimeout(messageTimer);
  messageTimer = setTimeout(() => { messageLine.textContent = ''; }, 8000);
}

// The largest 4:3 box that fits the stage, in whole CSS pixels.
function layout() {
  const w = stage.clientWidth, h = stage.clientHeight;
  const width = Math.max(320, Math.floor(Math.min(w, h * 4 / 3)));
  canvas.style.width = width + 'px';
  canvas.style.height = Math.floor(width * 3 / 4) + 'px';
}
new ResizeObserver(layout).observe(stage);
layout();

// --- the screen, the clock and the speaker

const page = {
  input: [],
  waker: null,
  folderNow: FOLDER,
  firstFrame: 0,
  frames: 0,

  show(pixels, width, height, textMode) {
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    context.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
    canvas.style.cursor = textMode ? 'none' : 'default';
    if (!page.firstFrame) page.firstFrame = performance.now();
    page.frames++;
  },

  // Resolves at the next input (or the engine's end) or after `ms` (Infinity: never).
  wait(ms) {
    return new Promise((resolve) => {
      if (page.input.length) return resolve();
      const done = () => {
        clearTimeout(timer);
        page.waker = null;
        resolve();
      };
      // An endless wait (the program waits for input only) sets no timer.
      const timer = Number.isFinite(ms) && ms < 2147483647 ? setTimeout(done, ms) : 0;
      page.waker = done;
    });
  },

  wake() {
    if (page.waker) page.waker();
  },

  push(kind, fields, key) {
    page.input.push({ kind, fields, key });
    page.wake();
  },

  tone(hz, seconds) {
    if (!audio || audio.state !== 'running') return;
    const oscillator = audio.createOscillator();
    const gain = audio.createGain();
    oscillator.type = 'square';
    oscillator.frequency.value = hz;
    gain.gain.value = 0.06;
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start();
    oscillator.stop(audio.currentTime + seconds);
  },

  ended() {
    document.getElementById('ended').hidden = false;
    document.getElementById('ended').querySelector('a').focus();
  },

  folder(path) {
    page.folderNow = path;
    folderLine.textContent = path;
  },
};

// Browsers let a page sound only after the user did something in it.
function startAudio() {
  try {
    if (!audio) audio = new AudioContext();
    if (audio.state === 'suspended') audio.resume();
  } catch (e) {
    audio = null;
  }
}

// --- keyboard and mouse

const KEY = 1, KEY_UP = 2, MOVE = 3, DOWN = 4, UP = 5, WHEEL = 6;

function keyFields(e) {
  const letter = /^Key[A-Z]$/.test(e.code) ? e.code.charCodeAt(3) : 0;
  return [e.shiftKey ? 1 : 0, e.ctrlKey ? 1 : 0, e.altKey ? 1 : 0,
    e.getModifierState && e.getModifierState('AltGraph') ? 1 : 0, e.repeat ? 1 : 0, letter];
}

function typingElsewhere(e) {
  return e.target instanceof HTMLInputElement || e.target instanceof HTMLButtonElement;
}

window.addEventListener('keydown', (e) => {
  if (typingElsewhere(e)) return;
  startAudio();
  e.preventDefault();
  if (e.key === 'Enter' && e.altKey) {
    if (document.fullscreenElement) document.exitFullscreen();
    else stage.requestFullscreen().catch(() => {});
    return;
  }
  page.push(KEY, keyFields(e), e.key);
});
window.addEventListener('keyup', (e) => {
  if (typingElsewhere(e)) return;
  e.preventDefault();
  if (e.key === 'Alt') page.push(KEY_UP, keyFields(e), e.key);
});
// A press of Alt followed by leaving the page is no Alt pressed alone.
window.addEventListener('blur', () => page.push(KEY, [0, 0, 0, 0, 0, 0], 'Unidentified'));

function pointerFields(e, right) {
  const box = canvas.getBoundingClientRect();
  const x = (e.clientX - box.left - canvas.clientLeft) / canvas.clientWidth;
  const y = (e.clientY - box.top - canvas.clientTop) / canvas.clientHeight;
  const part = (v) => Math.round(Math.min(Math.max(v, 0), 0.99999) * 65536);
  return [part(x), part(y), right ? 1 : 0, 0];
}

canvas.addEventListener('mousedown', (e) => {
  if (e.button !== 0 && e.button !== 2) return;
  startAudio();
  canvas.focus();
  e.preventDefault();
  page.push(DOWN, pointerFields(e, e.button === 2));
});
window.addEventListener('mouseup', (e) => {
  if (e.button !== 0 && e.button !== 2) return;
  page.push(UP, pointerFields(e, e.button === 2));
});
canvas.addEventListener('mousemove', (e) => page.push(MOVE, pointerFields(e, false)));
canvas.addEventListener('contextmenu', (e) => e.preventDefault());
let wheelRest = 0;
canvas.addEventListener('wheel', (e) => {
  e.preventDefault();
  // A notch is 100 pixels or 3 lines in the browsers' own measure.
  wheelRest += e.deltaMode === 0 ? e.deltaY / 100 : e.deltaMode === 1 ? e.deltaY / 3 : e.deltaY;
  const notches = wheelRest < 0 ? Math.ceil(wheelRest - 0.5) : Math.floor(wheelRest + 0.5);
  if (notches === 0) return;
  wheelRest -= notches;
  page.push(WHEEL, [0, 0, 0, -notches]);
}, { passive: false });

// --- the folder: kept in the browser, filled with the examples at first

function keep() {
  clearTimeout(saveTimer);
  saveTimer = setTimeout(() => FS.syncfs(false, (error) => {
    if (error) say('The browser did not keep the folder: ' + error);
  }), 100);
}

function fileNames(path) {
  return FS.readdir(path).filter((name) => name !== '.' && name !== '..' &&
    FS.isFile(FS.stat(path + '/' + name).mode));
}

function copyExamples() {
  for (const name of fileNames(EXAMPLES)) {
    FS.writeFile(FOLDER + '/' + name, FS.readFile(EXAMPLES + '/' + name));
  }
}

function emptyFolder(path) {
  for (const name of FS.readdir(path)) {
    if (name === '.' || name === '..') continue;
    const full = path + '/' + name;
    if (FS.isDir(FS.stat(full).mode)) {
      emptyFolder(full);
      FS.rmdir(full);
    } else {
      FS.unlink(full);
    }
  }
}

function exists(path) {
  try {
    FS.stat(path);
    return true;
  } catch (e) {
    return false;
  }
}

// --- files written by the program: offered for download

function download(path) {
  let data;
  try {
    data = FS.readFile(path);
  } catch (e) {
    say(path.split('/').pop() + ' is no longer there');
    return;
  }
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([data], { type: 'application/octet-stream' }));
  link.download = path.split('/').pop();
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

function written(path) {
  const name = path.split('/').pop();
  if (name.startsWith('.') || path.startsWith('/tmp/')) return;
  for (const item of [...writtenList.children]) {
    if (item.dataset.path === path) item.remove();
  }
  const item = document.createElement('li');
  item.dataset.path = path;
  const link = document.createElement('a');
  link.href = '#';
  link.textContent = name;
  link.title = 'Download ' + path;
  link.addEventListener('click', (e) => {
    e.preventDefault();
    download(path);
  });
  item.appendChild(link);
  writtenList.prepend(item);
  document.getElementById('downloads').hidden = false;
  say('Written: ' + name + ' (download it from the list below)');
  keep();
}

// --- files brought in

function refusal(name) {
  const dot = name.lastIndexOf('.');
  const extension = dot > 0 ? name.slice(dot + 1).toUpperCase() : '';
  if (name.startsWith('.')) return 'a name starting with "." is hidden from the program';
  if (/[\x00-\x1f\x7f/\\]/.test(name)) return 'the name holds a character the program cannot use';
  if (new TextEncoder().encode(name).length > 255) return 'the name is too long';
  if (!READABLE.includes(extension)) {
    return 'LOBEMAP reads only .OUT, .PLD, .NEC and .INP files';
  }
  return '';
}

async function bringIn(files) {
  const taken = [], refused = [];
  for (const file of files) {
    const why = refusal(file.name);
    if (why) {
      refused.push(file.name + ': ' + why);
      continue;
    }
    const data = new Uint8Array(await file.arrayBuffer());
    FS.writeFile(page.folderNow + '/' + file.name, data);
    taken.push(file.name);
  }
  if (taken.length) keep();
  const parts = [];
  if (taken.length) parts.push('Copied into ' + page.folderNow + ': ' + taken.join(', '));
  if (refused.length) parts.push('Not copied: ' + refused.join('; '));
  say(parts.join('. '));
  canvas.focus();
}

document.getElementById('open').addEventListener('change', (e) => {
  bringIn([...e.target.files]);
  e.target.value = '';
});
let dragDepth = 0;
window.addEventListener('dragenter', (e) => {
  e.preventDefault();
  dragDepth++;
  document.body.classList.add('dragging');
});
window.addEventListener('dragleave', () => {
  if (--dragDepth <= 0) {
    dragDepth = 0;
    document.body.classList.remove('dragging');
  }
});
window.addEventListener('dragover', (e) => e.preventDefault());
window.addEventListener('drop', (e) => {
  e.preventDefault();
  dragDepth = 0;
  document.body.classList.remove('dragging');
  bringIn([...e.dataTransfer.files]);
});

document.getElementById('reset').addEventListener('click', () => {
  if (!confirm('Delete every file of the folder and bring back the examples?')) return;
  emptyFolder(FOLDER);
  copyExamples();
  writtenList.replaceChildren();
  document.getElementById('downloads').hidden = true;
  keep();
  say('The folder holds the examples again');
  canvas.focus();
});

// --- the NEC engine: one Web Worker a run

page.engine = {
  jobs: new Map(),
  next: 1,

  start(argv, directory) {
    if (argv[0].split('/').pop() !== 'nec2c') return 0;
    const absolute = (p) => (p.startsWith('/') ? p : directory + '/' + p);
    const inputs = [], outputs = [];
    for (let i = 1; i + 1 < argv.length; ++i) {
      if (argv[i] === '-i' && exists(absolute(argv[i + 1]))) {
        inputs.push({ path: absolute(argv[i + 1]), data: FS.readFile(absolute(argv[i + 1])) });
      }
      if (argv[i] === '-o') outputs.push(absolute(argv[i + 1]));
    }
    const id = this.next++;
    const job = { status: -1, printed: '', worker: new Worker('engine-worker.js') };
    const end = (status, printed) => {
      job.worker.terminate();
      job.printed = printed.slice(-65536);
      job.status = status;
      page.wake();
    };
    job.worker.onmessage = (e) => {
      if (job.status !== -1) return;
      for (const out of e.data.outputs) FS.writeFile(out.path, out.data);
      end(e.data.status, e.data.printed);
    };
    job.worker.onerror = (e) => {
      e.preventDefault();
      if (job.status === -1) end(70, 'nec2c: ' + (e.message || 'the engine failed') + '\n');
    };
    job.worker.postMessage({ argv: ['nec2c', ...argv.slice(1)], directory, inputs, outputs });
    this.jobs.set(id, job);
    return id;
  },
  status(id) {
    const job = this.jobs.get(id);
    return job ? job.status : 70;
  },
  printed(id) {
    const job = this.jobs.get(id);
    return job ? job.printed : '';
  },
  stop(id) {
    const job = this.jobs.get(id);
    if (job && job.status === -1) {
      job.worker.terminate();
      job.status = -15;
    }
  },
  forget(id) {
    this.jobs.delete(id);
  },
};

// --- the program

var Module = {
  lobemap: page,
  canvas,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  preRun: [() => {
    // ?epoch=SECONDS fixes the date and time the program tells, as
    // SOURCE_DATE_EPOCH does for the native one (reproducible pictures).
    const epoch = new URLSearchParams(location.search).get('epoch');
    if (epoch && /^[0-9]+$/.test(epoch)) ENV.SOURCE_DATE_EPOCH = epoch;
    FS.mount(IDBFS, {}, '/home/web_user');
    Module.addRunDependency('folder');
    FS.syncfs(true, (error) => {
      if (error) say('The browser keeps no files for this page: ' + error);
      if (!exists(FOLDER)) {
        FS.mkdir(FOLDER);
        copyExamples();
        keep();
      }
      page.folder(FOLDER);
      // Every file the program writes ends in a rename into place.
      const rename = FS.rename;
      FS.rename = function (from, to) {
        rename.call(FS, from, to);
        written(to);
      };
      Module.removeRunDependency('folder');
    });
  }],
};
canvas.focus();
