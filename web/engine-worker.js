// One run of the NEC engine (nec2c compiled to WebAssembly) in a Web Worker:
// the page sends the arguments, the directory to run in and the input files,
// and gets back the exit status, what the engine printed and the files it
// wrote. The page ends the worker to cancel a run.
'use strict';
importScripts('nec2c.js');

function makeDirectories(fs, path) {
  let at = '';
  for (const part of path.split('/').filter(Boolean)) {
    at += '/' + part;
    try {
      fs.mkdir(at);
    } catch (e) {
      // it is there already
    }
  }
}

const parent = (path) => path.slice(0, path.lastIndexOf('/')) || '/';

onmessage = async (e) => {
  const job = e.data;
  let printed = '';
  let status = null;
  const engine = await Nec2c({
    print: (text) => { printed += text + '\n'; },
    printErr: (text) => { printed += text + '\n'; },
    quit: (code, error) => {
      status = code;
      throw error;
    },
  });
  for (const input of job.inputs) {
    makeDirectories(engine.FS, parent(input.path));
    engine.FS.writeFile(input.path, input.data);
  }
  for (const path of job.outputs) makeDirectories(engine.FS, parent(path));
  makeDirectories(engine.FS, job.directory);
  engine.FS.chdir(job.directory);
  try {
    const returned = engine.callMain(job.argv.slice(1));
    if (status === null) status = returned === undefined ? 0 : returned;
  } catch (error) {
    if (status === null) {
      printed += 'nec2c: ' + error + '\n';
      status = 70;
    }
  }
  const outputs = [];
  for (const path of job.outputs) {
    try {
      outputs.push({ path, data: engine.FS.readFile(path) });
    } catch (error) {
      // the engine wrote nothing there
    }
  }
  postMessage({ status, printed, outputs }, outputs.map((out) => out.data.buffer));
};
